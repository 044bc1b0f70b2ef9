#pragma once

#include "platform/ui/print/CPrintDestination.h"

#include <optional>
#include <string>
#include <vector>

// The printers of the print system (CUPS), asked afresh on every call, and
// the PDF file destination, which is always there so that a machine without
// printers can still print.
class CPrintSystem {
public:
    // The default printer first, the other printers in the print system's
    // order, the PDF file destination last.
    static std::vector<CPrintDestination> GetDestinations();
    static std::optional<CPrintDestination> FindDestination(const std::string& name);
    // The default printer, else the first printer, else the PDF destination.
    static CPrintDestination GetDefaultDestination();
    static CPrintDestination GetPdfDestination();
};
