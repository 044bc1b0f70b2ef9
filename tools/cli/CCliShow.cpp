#include "tools/cli/CCliShow.h"

#include "model/CEntryLine.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CWindows1252.h"

#include <ostream>

int CCliShow::Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err)
{
    CLedgerDoc doc;
    CDocument::Outcome outcome = doc.OnOpenDocument(file);
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    std::string text;
    for (int i = 0; i < doc.GetItemCount(); ++i) {
        text += CEntryLine::Build(*doc.GetItem(i));
        text += '\n';
    }
    AMoney total = doc.GetTotal();
    text += "Total:\t" + total.Format() + '\n';
    out << CWindows1252::ToUtf8(text);
    return out.good() ? 0 : 1;
}
