#pragma once

#include "platform/ui/print/CPrinterSelection.h"

#include <filesystem>
#include <string>

class QPrinter;

// The output of one print job. Its pages go to a private temporary PDF file;
// only a job that completes hands that file over, to the print system's
// queue or to the PDF file the user named. A cancelled or failed job leaves
// nothing behind and sends nothing to the print system.
class CPrintSpool {
public:
    explicit CPrintSpool(CPrinterSelection selection);
    ~CPrintSpool();
    CPrintSpool(const CPrintSpool&) = delete;
    CPrintSpool& operator=(const CPrintSpool&) = delete;

    // Sets the printer up for the selection: paper, orientation, resolution
    // and the printable area the printer reports. False when the selected
    // destination is gone.
    bool Configure(QPrinter& printer);
    bool IsPdfFile() const { return m_bPdfFile; }
    // Makes the temporary file that the configured printer writes the job
    // to. pdfTarget names the file for the PDF destination and is ignored
    // for a printer. False when the file cannot be made.
    bool Open(QPrinter& printer, const std::string& docName, const std::filesystem::path& pdfTarget = {});
    // Once the printer has finished writing: passes the file on. True when it
    // reached its destination.
    bool Deliver();
    // Drops the output; nothing reaches the destination.
    void Discard();

    const std::filesystem::path& GetTempPath() const { return m_tempPath; }

private:
    bool Submit();

    CPrinterSelection m_selection;
    std::string m_strTitle; // UTF-8
    std::filesystem::path m_target;
    std::filesystem::path m_tempPath;
    bool m_bPdfFile = false;
};
