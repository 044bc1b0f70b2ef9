/*
 * Writes the command lines the tool accepts, with the print line only when asked for, and returns
 * 2 whatever was written, so that a caller can pass the result straight on as its exit status.
 */
#include "tools/cli/CCliUsage.h"

#include <ostream>

int CCliUsage::Write(std::ostream& out, bool bWithPrint)
{
    out << "usage: folvane-cli show FILE [--balance] [--from DATE] [--to DATE] [--match TEXT]\n"
           "       folvane-cli export FILE --csv|--qif [--no-formula-guard] [--from DATE] [--to DATE]\n"
           "       folvane-cli import FILE --csv|--qif|--ofx IN [--dates mdy|dmy|ymd] [--account NAME]\n"
           "                   [--skip-duplicates]\n"
           "       folvane-cli versions FILE\n"
           "       folvane-cli restore FILE N\n";
    if (bWithPrint)
        out << "       folvane-cli print FILE --pdf OUT [--from DATE] [--to DATE]\n";
    out << "       folvane-cli --help | --version\n";
    return 2;
}
