#include "tools/cli/CCliUsage.h"

#include <ostream>

int CCliUsage::Write(std::ostream& err, bool bWithPrint)
{
    err << "usage: folvane-cli show FILE\n"
           "       folvane-cli export FILE --csv|--qif\n"
           "       folvane-cli import FILE --csv|--qif IN\n";
    if (bWithPrint)
        err << "       folvane-cli print FILE --pdf OUT [--from DATE] [--to DATE]\n";
    return 2;
}
