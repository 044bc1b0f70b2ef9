#pragma once

#include "platform/ui/print/CPrintDestination.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

// The printers of the print system (CUPS), asked afresh on every call, and
// the PDF file destination, which is always there so that a machine without
// printers can still print. A print server that does not answer within a
// moment and a half counts as one without printers for the next quarter
// minute.
class CPrintSystem {
public:
    // A printer device for a job, made without waiting on a silent server.
    static std::unique_ptr<QPrinter> NewPrinter();
    // The default printer first, the other printers in the print system's
    // order, the PDF file destination last.
    static std::vector<CPrintDestination> GetDestinations();
    static std::optional<CPrintDestination> FindDestination(const std::string& name);
    // The default printer, else the first printer, else the PDF destination.
    static CPrintDestination GetDefaultDestination();
    static CPrintDestination GetPdfDestination();
};
