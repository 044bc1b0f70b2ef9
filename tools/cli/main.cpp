#include "platform/core/CLocaleIntl.h"
#include "tools/cli/CCliExport.h"
#include "tools/cli/CCliImport.h"
#include "tools/cli/CCliShow.h"
#ifdef FOLVANE_CLI_PRINT
#include "tools/cli/print/CCliPrint.h"
#endif

#include <cstring>
#include <iostream>
#include <optional>

namespace {

void PrintUsage(std::ostream& out)
{
    out << "usage: folvane-cli show FILE\n"
           "       folvane-cli export FILE --csv|--qif\n"
           "       folvane-cli import FILE --csv|--qif IN\n"
#ifdef FOLVANE_CLI_PRINT
           "       folvane-cli print FILE --pdf OUT [--from DATE] [--to DATE]\n"
#endif
           "       folvane-cli --help | --version\n";
}

int Usage()
{
    PrintUsage(std::cerr);
    return 2;
}

std::optional<EInterchangeFormat> FormatOption(const char* option)
{
    if (std::strcmp(option, "--csv") == 0)
        return EInterchangeFormat::csv;
    if (std::strcmp(option, "--qif") == 0)
        return EInterchangeFormat::qif;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string_view command = argv[1];
    if (argc == 2 && command == "--help") {
        PrintUsage(std::cout);
        return 0;
    }
    if (argc == 2 && command == "--version") {
        std::cout << "folvane-cli " FOLVANE_VERSION "\n";
        return 0;
    }
    // Before anything reads the regional settings, as the program does.
    if (command == "show" || command == "export" || command == "import" || command == "print")
        CLocaleIntl::WriteIntlIfMissing();
    if (command == "show" && argc == 3)
        return CCliShow::Run(argv[2], std::cout, std::cerr);
    if (command == "export" && argc == 4)
        if (auto format = FormatOption(argv[3]))
            return CCliExport::Run(argv[2], *format, std::cout, std::cerr);
    if (command == "import" && argc == 5)
        if (auto format = FormatOption(argv[3]))
            return CCliImport::Run(argv[2], *format, argv[4], std::cout, std::cerr);
#ifdef FOLVANE_CLI_PRINT
    if (command == "print")
        if (auto request = CCliPrint::Parse(std::span(argv + 2, argv + argc)))
            return CCliPrint::Run(*request, std::cout, std::cerr);
#endif
    return Usage();
}
