#include "tools/cli/CCliExport.h"

#include "model/CLedgerDoc.h"
#include "platform/core/CProfileMoment.h"
#include "tools/cli/CChunkedOutput.h"
#include "tools/cli/CCliDateRange.h"
#include "tools/cli/CCsvWriter.h"
#include "tools/cli/CQifWriter.h"

#include <ostream>
#include <vector>

int CCliExport::Run(const Request& request, std::ostream& out, std::ostream& err)
{
    const CProfileMoment moment;
    CLedgerDoc doc;
    CDocument::Outcome outcome = doc.OnOpenDocument(request.m_file);
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    const CCliDateRange range(request.m_strFrom, request.m_strTo);
    std::vector<const CItem*> items;
    items.reserve(static_cast<std::size_t>(doc.GetItemCount()));
    for (int i = 0; i < doc.GetItemCount(); ++i)
        if (range.Holds(doc.GetItem(i)->m_date))
            items.push_back(doc.GetItem(i));
    CChunkedOutput text(out);
    if (request.m_format == EInterchangeFormat::csv)
        CCsvWriter::Write(text, items, request.m_bFormulaGuard);
    else
        CQifWriter::Write(text, items);
    return text.Finish() ? 0 : 1;
}
