#include "tools/cli/CCliExport.h"

#include "model/CLedgerDoc.h"
#include "platform/core/CProfileMoment.h"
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
    const std::string text = request.m_format == EInterchangeFormat::csv ? CCsvWriter::Write(items, request.m_bFormulaGuard)
                                                                         : CQifWriter::Write(items);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return out.good() ? 0 : 1;
}
