#include "tools/cli/CCliShow.h"

#include "model/CEntryLine.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CProfileMoment.h"
#include "platform/core/CWindows1252.h"

#include <ostream>

int CCliShow::Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err)
{
    const CProfileMoment moment;
    CLedgerDoc doc;
    CDocument::Outcome outcome = doc.OnOpenDocument(file);
    if (!outcome.ok) {
        err << CWindows1252::ToUtf8(outcome.message) << '\n';
        return 1;
    }
    // Every line is built in one buffer and added to the output as UTF-8.
    std::string text;
    std::string line;
    for (int i = 0; i < doc.GetItemCount(); ++i) {
        line.clear();
        CEntryLine::Append(line, *doc.GetItem(i));
        line += '\n';
        CWindows1252::AppendUtf8(text, line);
    }
    AMoney total = doc.GetTotal();
    CWindows1252::AppendUtf8(text, "Total:\t" + total.Format() + '\n');
    out << text;
    return out.good() ? 0 : 1;
}
