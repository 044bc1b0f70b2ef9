#include "tools/cli/CCliUsage.h"

#include <ostream>

int CCliUsage::Write(std::ostream& out, bool bWithPrint)
{
    out << "usage: folvane-cli show FILE\n"
           "       folvane-cli export FILE --csv|--qif\n"
           "       folvane-cli import FILE --csv|--qif IN\n";
    if (bWithPrint)
        out << "       folvane-cli print FILE --pdf OUT [--from DATE] [--to DATE]\n";
    out << "       folvane-cli --help | --version\n";
    return 2;
}
