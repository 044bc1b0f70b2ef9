#include "tools/cli/CCliShow.h"

#include "model/CLedgerDoc.h"
#include "model/CLedgerTotal.h"
#include "platform/core/CProfileMoment.h"
#include "platform/core/CWindows1252.h"
#include "tools/cli/CChunkedOutput.h"
#include "tools/cli/CCliDateRange.h"
#include "tools/cli/CShowLine.h"

#include <algorithm>
#include <ostream>

namespace {

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return CWindows1252::ToUpper(c); });
    return text;
}

// Whether the code or the memo holds the text, letter case aside; upper is
// the text in capitals.
bool Matches(const CItem& item, const std::string& upper)
{
    return Upper(item.m_strCode).find(upper) != std::string::npos || Upper(item.m_strMemo).find(upper) != std::string::npos;
}

} // namespace

int CCliShow::Run(const Request& request, std::ostream& out, std::ostream& err)
{
    const CProfileMoment moment;
    CLedgerDoc doc;
    CDocument::Outcome outcome = doc.OnOpenDocument(request.m_file);
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    const CCliDateRange range(request.m_strFrom, request.m_strTo);
    const std::string match = Upper(CWindows1252::FromUtf8(request.m_strMatch.value_or("")));
    CLedgerTotal total;
    const CShowLine line(total);
    CChunkedOutput text(out);
    for (int i = 0; i < doc.GetItemCount(); ++i) {
        const CItem& item = *doc.GetItem(i);
        if (!range.Holds(item.m_date) || (!match.empty() && !Matches(item, match)))
            continue;
        total.Add(item);
        line.AppendEntry(text, item, request.m_bBalance);
    }
    line.AppendTotal(text);
    return text.Finish() ? 0 : 1;
}
