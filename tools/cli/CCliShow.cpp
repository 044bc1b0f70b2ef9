#include "tools/cli/CCliShow.h"

#include "model/CLedgerDoc.h"
#include "platform/core/CWindows1252.h"
#include "tools/cli/CShowLine.h"

#include <ostream>

int CCliShow::Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err)
{
    CLedgerDoc doc;
    CDocument::Outcome outcome = doc.OnOpenDocument(file);
    if (!outcome.ok) {
        err << CWindows1252::ToUtf8(outcome.message) << '\n';
        return 1;
    }
    std::string text;
    for (int i = 0; i < doc.GetItemCount(); ++i)
        CShowLine::AppendEntry(text, *doc.GetItem(i));
    AMoney total = doc.GetTotal();
    CShowLine::AppendTotal(text, total);
    out << CWindows1252::ToUtf8(text);
    return out.good() ? 0 : 1;
}
