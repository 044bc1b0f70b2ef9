#pragma once

#include "platform/ui/print/CPrintSpool.h"
#include "platform/ui/print/CPrinterSelection.h"
#include "platform/ui/gfx/CQtDC.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

// The device context of the printer chosen in a print dialog, or of the PDF
// file destination. It measures and draws at the printer's resolution in
// the coordinates of its printable area. A job's pages go to a spool file;
// EndDoc hands it over only when no call of the abort procedure has said
// stop, so a cancelled job sends nothing and leaves no file.
class CPrinterDC : public CQtDC {
public:
    // Asks for the PDF file's name when a job to the PDF destination starts;
    // nothing means the user declined.
    using PdfFileQuestion = std::function<std::optional<std::filesystem::path>(const std::string& docName)>;

    // Null when the selected printer is not there (any more).
    static std::unique_ptr<CPrinterDC> Create(const CPrinterSelection& selection);
    ~CPrinterDC() override;

    const CPrinterSelection& GetSelection() const { return m_selection; }
    void SetPdfFileQuestion(PdfFileQuestion question) { m_pdfFileQuestion = std::move(question); }

    int GetDeviceCaps(int nIndex) const override;
    CPoint GetPrintingOffset() const override;

    int StartDoc(const std::string& docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

    bool IsCancelled() const { return m_bCancelled; }

private:
    CPrinterDC(std::unique_ptr<QPrinter> printer, const CPrinterSelection& selection);

    // Lets the abort procedure run; once it says stop, the job is dropped.
    // 1 to go on, else what the document call answers.
    int GoOn();
    void DropJob();

    std::unique_ptr<QPrinter> m_printer;
    CPrinterSelection m_selection;
    CPrintSpool m_spool;
    PdfFileQuestion m_pdfFileQuestion;
    bool m_bInDoc = false;
    bool m_bCancelled = false;
    int m_nPagesStarted = 0;
};
