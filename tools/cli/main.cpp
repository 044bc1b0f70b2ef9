#include "tools/cli/CCliExport.h"
#include "tools/cli/CCliImport.h"
#include "tools/cli/CCliOptions.h"
#include "tools/cli/CCliShow.h"
#ifdef FOLVANE_CLI_PRINT
#include "tools/cli/print/CCliPrint.h"
#endif

#include <iostream>
#include <optional>

namespace {

int Usage()
{
    std::cerr << "usage: folvane-cli show FILE [--balance] [--from DATE] [--to DATE] [--match TEXT]\n"
                 "       folvane-cli export FILE --csv|--qif [--no-formula-guard] [--from DATE] [--to DATE]\n"
                 "       folvane-cli import FILE --csv|--qif|--ofx IN [--dates mdy|dmy|ymd] [--account NAME]\n"
                 "                   [--skip-duplicates]\n"
#ifdef FOLVANE_CLI_PRINT
                 "       folvane-cli print FILE --pdf OUT [--from DATE] [--to DATE]\n"
#endif
        ;
    return 2;
}

// The one format option among the options, and its value.
std::optional<std::pair<EInterchangeFormat, std::string>> FormatOf(const CCliOptions& options)
{
    constexpr std::pair<const char*, EInterchangeFormat> kFormats[] = {
        {"--csv", EInterchangeFormat::csv}, {"--qif", EInterchangeFormat::qif}, {"--ofx", EInterchangeFormat::ofx}};
    std::optional<std::pair<EInterchangeFormat, std::string>> found;
    for (const auto& [name, format] : kFormats) {
        if (!options.Has(name))
            continue;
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
    for (const auto& [name, order] : kOrders)
        if (text == name)
            return order;
    return std::nullopt;
}

int Show(std::span<char* const> words)
{
    const auto options = CCliOptions::Parse(words, {"--balance"}, {"--from", "--to", "--match"});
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

int Import(std::span<char* const> words)
{
    const auto options
        = CCliOptions::Parse(words, {"--skip-duplicates"}, {"--csv", "--qif", "--ofx", "--dates", "--account"});
    const auto format = options ? FormatOf(*options) : std::nullopt;
    if (!format || options->Words().size() != 1)
        return Usage();
    CCliImport::Request request;
    request.m_file = options->Words().front();
    request.m_format = format->first;
    request.m_input = format->second;
    request.m_bSkipDuplicates = options->Has("--skip-duplicates");
    request.m_options.m_strAccount = options->Value("--account");
    if (const auto dates = options->Value("--dates")) {
        request.m_options.m_dates = DateOrderOf(*dates);
        if (!request.m_options.m_dates || request.m_format == EInterchangeFormat::ofx)
            return Usage();
    }
    return CCliImport::Run(request, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string_view command = argv[1];
    const std::span<char* const> words(argv + 2, argv + argc);
    if (command == "show")
        return Show(words);
    if (command == "export")
        return Export(words);
    if (command == "import")
        return Import(words);
#ifdef FOLVANE_CLI_PRINT
    if (command == "print")
        if (auto request = CCliPrint::Parse(words))
            return CCliPrint::Run(*request, std::cout, std::cerr);
#endif
    return Usage();
}
