#pragma once

#include <string>
#include <vector>

// One place a print job can go: a printer of the print system, or a PDF file
// whose name is asked for when the job starts.
class CPrintDestination {
public:
    struct Paper {
        std::string m_strKey;  // the print system's media name, e.g. "Letter", "A4"
        std::string m_strName; // what the user reads, e.g. "US Letter" (program text)

        bool operator==(const Paper&) const = default;
    };

    // The print system's name of the queue, spelt as the print system spells
    // it (UTF-8); kPdfFile for the PDF destination.
    std::string m_strName;
    // Device name and output port as the status window shows them (program text).
    std::string m_strDevice;
    std::string m_strPort;
    bool m_bPdfFile = false;
    bool m_bDefault = false;
    std::vector<int> m_resolutions; // dots per inch, lowest first
    // The queue's own default resolution, dots per inch; 0 where it names none.
    int m_nQueueResolution = 0;
    std::vector<Paper> m_papers;
    std::string m_strDefaultPaper;

    static constexpr const char* kPdfFile = "PDF File";

    bool OffersResolution(int dpi) const;
    bool OffersPaper(const std::string& key) const;
    // The resolution a job gets when none was chosen: the queue's own default
    // where it is offered, else the finest offered; either up to 1200 dots
    // per inch, where a page still fits 16-bit device units.
    int GetDefaultResolution() const;
};
