#include "platform/core/CLocaleIntl.h"
#include "tools/cli/CCliExport.h"
#include "tools/cli/CCliImport.h"
#include "tools/cli/CCliShow.h"
#include "tools/cli/CCliUsage.h"
#ifdef FOLVANE_CLI_PRINT
#include "tools/cli/CCliPrintLauncher.h"
#endif

#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

#ifdef FOLVANE_CLI_PRINT
constexpr bool kWithPrint = true;
#else
constexpr bool kWithPrint = false;
#endif

int Usage()
{
    return CCliUsage::Write(std::cerr, kWithPrint);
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
        CCliUsage::Write(std::cout, kWithPrint);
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
    if (command == "print") {
        std::error_code error;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        return CCliPrintLauncher::Exec(CCliPrintLauncher::Find(self, FOLVANE_CLI_PRINT), argc, argv, std::cerr);
    }
#endif
    return Usage();
}
