#pragma once

#include "platform/ui/print/CPrintDestination.h"

#include <string>

// The printer a job goes to and its settings: what the application keeps
// from one Print or Print Setup to the next. Empty until a printer is chosen.
class CPrinterSelection {
public:
    // The destination with its own defaults: its default paper, upright,
    // its default resolution, one copy, collated.
    static CPrinterSelection ForDestination(const CPrintDestination& dest);

    bool IsEmpty() const { return m_strDestination.empty(); }
    // Whether the destination can print these settings; a selection saved for
    // a printer that has changed since does not fit it any more.
    bool Fits(const CPrintDestination& dest) const;

    std::string m_strDestination; // CPrintDestination::m_strName
    std::string m_strPaper;       // CPrintDestination::Paper::m_strKey
    bool m_bLandscape = false;
    int m_nResolution = 0; // dots per inch
    int m_nCopies = 1;
    bool m_bCollate = true;

    bool operator==(const CPrinterSelection&) const = default;
};
