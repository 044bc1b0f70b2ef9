#include "tools/cli/CCliUsage.h"
#include "tools/cli/print/CCliPrint.h"

#include <iostream>
#include <span>

// folvane-cli-print FILE --pdf OUT [--from DATE] [--to DATE]: what
// `folvane-cli print` runs, with the words after "print".
int main(int argc, char** argv)
{
    if (auto request = CCliPrint::Parse(std::span(argv + 1, argv + argc)))
        return CCliPrint::Run(*request, std::cout, std::cerr);
    return CCliUsage::Write(std::cerr, true);
}
