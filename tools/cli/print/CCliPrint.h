#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

// `folvane-cli print FILE --pdf OUT [--from DATE] [--to DATE]`: the pages of
// the program's print job for all entries, or for those on and between the
// dates, written to a PDF file without a display. A date is typed as in the
// Print dialog: in the short-date picture, the parts left out taken from
// today.
class CCliPrint {
public:
    struct Request {
        std::filesystem::path m_file;
        std::filesystem::path m_pdf;
        std::optional<std::string> m_strFrom; // UTF-8, as typed
        std::optional<std::string> m_strTo;
    };

    // The words after "print"; nothing when they are no such request.
    static std::optional<Request> Parse(std::span<char* const> args);
    static int Run(const Request& request, std::ostream& out, std::ostream& err);
};
