/*
 * Splits the text of a QIF register into lines and hands each field line to a CQifEntry, which a
 * line starting with ^ ends and replaces with a fresh one. An error inside an entry costs only
 * that entry, and reading goes on after its ^, whereas a missing header or a second section ends
 * the reading at once.
 */
#include "tools/cli/CQifReader.h"

#include "tools/cli/CImportBatch.h"
#include "tools/cli/CImportText.h"
#include "tools/cli/CQifEntry.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kHeaders[] = {"!Type:Bank", "!Type:Cash", "!Type:CCard"};

bool IsHeader(std::string_view line)
{
    return std::any_of(std::begin(kHeaders), std::end(kHeaders),
                       [&](const char* header) { return CImportText::SameName(CImportText::Trim(line), header); });
}

} // namespace

void CQifReader::Read(std::string_view text, CImportBatch& batch)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    bool headerSeen = false;
    bool skipping = false; // the entry already has an error: pass to its end
    CQifEntry entry;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further line break end is npos: substr then takes all that is left and the
        // text becomes empty, which ends the loop.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank lines are passed over after they are counted, so the numbers in errors match the
        // file. What gets past here has a first character, which the calls of front() below rely
        // on.
        if (CImportText::Trim(line).empty())
            continue;
        if (!headerSeen) {
            if (!IsHeader(line)) {
                batch.AddError(lineNumber, "The header !Type:Bank is missing.");
                return;
            }
            headerSeen = true;
            continue;
        }
        if (line.front() == '!') {
            batch.AddError(lineNumber, "A second section " + CImportText::Quoted(line) + " cannot be imported.");
            return;
        }
        if (line.front() == '^') {
            if (!skipping && !entry.IsEmpty())
                entry.Finish(batch);
            // The entry is replaced after an error too, or the fields taken before it would run
            // into the next entry.
            entry = CQifEntry();
            skipping = false;
            continue;
        }
        if (!skipping && !entry.Take(line.front(), line.substr(1), lineNumber, batch))
            skipping = true;
    }
    // Reached without a header when the text is empty or all blank. An entry being skipped has its
    // error already, so a missing ^ is not reported on top.
    if (!headerSeen)
        batch.AddError(1, "The header !Type:Bank is missing.");
    else if (!entry.IsEmpty() && !skipping)
        batch.AddError(lineNumber, "The last entry is not closed by ^.");
}
