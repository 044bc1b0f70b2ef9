/*
 * Runs the command named by the first word. The function for a command parses the remaining words,
 * checks their number and combination, fills a request and returns the result of that command's
 * Run as the exit status; words that do not fit end in the usage text on the error stream. The
 * regional settings are completed before the commands that are listed for it start.
 */
#include "platform/core/CLocaleIntl.h"
#include "tools/cli/CCliExport.h"
#include "tools/cli/CCliImport.h"
#include "tools/cli/CCliOptions.h"
#include "tools/cli/CCliRestore.h"
#include "tools/cli/CCliShow.h"
#include "tools/cli/CCliUsage.h"
#include "tools/cli/CCliVersions.h"
#ifdef FOLVANE_CLI_PRINT
#include "tools/cli/CCliHelperLauncher.h"
#endif

#include <filesystem>
#include <iostream>
#include <optional>
#include <span>

namespace {

#ifdef FOLVANE_CLI_PRINT
constexpr bool kWithPrint = true;
#else
constexpr bool kWithPrint = false;
#endif

// The value returned becomes the exit status of a wrong call; --help writes the same text to
// standard output and returns 0 instead.
int Usage()
{
    return CCliUsage::Write(std::cerr, kWithPrint);
}

#ifdef FOLVANE_CLI_PRINT
// The program named, run in this one's place with the words given.
int RunHelper(const char* name, std::span<char* const> words)
{
    std::error_code error;
    // The link leads to the running executable itself, whatever name it was started by. With the
    // error argument a failure does not throw but leaves the path empty, and Find gets that.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return CCliHelperLauncher::Exec(CCliHelperLauncher::Find(self, FOLVANE_CLI_HELPERS, name), words, std::cerr);
}
#endif

// The one format option among the options, and its value.
std::optional<std::pair<EInterchangeFormat, std::string>> FormatOf(const CCliOptions& options)
{
    constexpr std::pair<const char*, EInterchangeFormat> kFormats[] = {
        {"--csv", EInterchangeFormat::csv}, {"--qif", EInterchangeFormat::qif}, {"--ofx", EInterchangeFormat::ofx}};
    std::optional<std::pair<EInterchangeFormat, std::string>> found;
    for (const auto& [name, format] : kFormats) {
        if (!options.Has(name))
            continue;
        // Two formats give the same empty result as none, so a call with both --csv and --qif ends
        // in the usage text.
        if (found)
            return std::nullopt;
        found.emplace(format, *options.Value(name));
    }
    return found;
}

std::optional<EDateOrder> DateOrderOf(const std::string& text)
{
    constexpr std::pair<const char*, EDateOrder> kOrders[] = {
        {"mdy", EDateOrder::mdy}, {"dmy", EDateOrder::dmy}, {"ymd", EDateOrder::ymd}};
    // The match is exact: "dmy" is taken, "DMY" is not.
    for (const auto& [name, order] : kOrders)
        if (text == name)
            return order;
    return std::nullopt;
}

int Show(std::span<char* const> words)
{
    const auto options = CCliOptions::Parse(words, {"--balance"}, {"--from", "--to", "--match"});
    // An empty options means the words could not be parsed, and the test for it must come first,
    // since Words() is reached through it. Exactly one free word, the ledger, is accepted.
    if (!options || options->Words().size() != 1)
        return Usage();
    CCliShow::Request request;
    request.m_file = options->Words().front();
    request.m_bBalance = options->Has("--balance");
    request.m_strFrom = options->Value("--from");
    request.m_strTo = options->Value("--to");
    request.m_strMatch = options->Value("--match");
    return CCliShow::Run(request, std::cout, std::cerr);
}

int Export(std::span<char* const> words)
{
    const auto options = CCliOptions::Parse(words, {"--csv", "--qif", "--no-formula-guard"}, {"--from", "--to"});
    const auto format = options ? FormatOf(*options) : std::nullopt;
    // The format is empty whenever options is, so testing it first keeps options->Words() from
    // being reached without options. OFX is only read, hence its refusal here.
    if (!format || format->first == EInterchangeFormat::ofx || options->Words().size() != 1)
        return Usage();
    CCliExport::Request request;
    request.m_file = options->Words().front();
    request.m_format = format->first;
    request.m_bFormulaGuard = !options->Has("--no-formula-guard");
    request.m_strFrom = options->Value("--from");
    request.m_strTo = options->Value("--to");
    return CCliExport::Run(request, std::cout, std::cerr);
}

// command is "import" and the words after it.
int Import(std::span<char* const> command)
{
    // The command itself is cut off here, so the span must hold at least that one word; main
    // passes it from argv + 1.
    const std::span<char* const> words = command.subspan(1);
    const auto options
        = CCliOptions::Parse(words, {"--skip-duplicates"}, {"--csv", "--qif", "--ofx", "--dates", "--account"});
    const auto format = options ? FormatOf(*options) : std::nullopt;
    if (!format || options->Words().size() != 1)
        return Usage();
    CCliImport::Request request;
    // The free word names the ledger, while the value of the format option goes to m_input.
    request.m_file = options->Words().front();
    request.m_format = format->first;
    request.m_input = format->second;
    request.m_bSkipDuplicates = options->Has("--skip-duplicates");
    request.m_options.m_strAccount = options->Value("--account");
    if (const auto dates = options->Value("--dates")) {
        // An unknown order comes back empty, which is also how a call without --dates looks in the
        // request. It is refused here so that a misspelt order is not taken for none given. For
        // OFX the option is refused whatever its value.
        request.m_options.m_dates = DateOrderOf(*dates);
        if (!request.m_options.m_dates || request.m_format == EInterchangeFormat::ofx)
            return Usage();
    }
    return CCliImport::Run(request, std::cout, std::cerr);
}

int Versions(std::span<char* const> words)
{
    const auto options = CCliOptions::Parse(words, {}, {});
    if (!options || options->Words().size() != 1)
        return Usage();
    return CCliVersions::Run(options->Words().front(), std::cout, std::cerr);
}

int Restore(std::span<char* const> words)
{
    const auto options = CCliOptions::Parse(words, {}, {});
    // Two free words are needed, the file and then the number of the version.
    if (!options || options->Words().size() != 2)
        return Usage();
    const std::string& number = options->Words()[1];
    // stoul would throw on an empty or overlong number, and would accept a sign, leading blanks or
    // trailing letters. With one to four digits none of this can happen: "0007" gives 7, and 9999
    // is the highest.
    if (number.empty() || number.size() > 4 || number.find_first_not_of("0123456789") != std::string::npos)
        return Usage();
    return CCliRestore::Run(options->Words().front(), std::stoul(number), std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string_view command = argv[1];
    // Only as the sole word: "--help show" is no known command and falls through to the usage
    // text.
    if (argc == 2 && command == "--help") {
        CCliUsage::Write(std::cout, kWithPrint);
        return 0;
    }
    if (argc == 2 && command == "--version") {
        std::cout << "folvane-cli " FOLVANE_VERSION "\n";
        return 0;
    }
    // Before anything reads the regional settings, as the program does.
    if (command == "show" || command == "export" || command == "import" || command == "print" || command == "versions")
        CLocaleIntl::WriteIntlIfMissing();
    // With the command alone this span is empty, and the command's own checks deal with that.
    const std::span<char* const> words(argv + 2, argv + argc);
    if (command == "show")
        return Show(words);
    if (command == "export")
        return Export(words);
    // Unlike the others, Import is given its command word too.
    if (command == "import")
        return Import(std::span<char* const>(argv + 1, argv + argc));
    if (command == "versions")
        return Versions(words);
    if (command == "restore")
        return Restore(words);
#ifdef FOLVANE_CLI_PRINT
    if (command == "print")
        return RunHelper("folvane-cli-print", words);
#endif
    // Unknown commands end here, and so does print in a build without FOLVANE_CLI_PRINT.
    return Usage();
}
