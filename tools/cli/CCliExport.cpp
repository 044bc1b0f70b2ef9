#include "tools/cli/CCliExport.h"

#include "model/CLedgerDoc.h"
#include "platform/core/CProfileMoment.h"
#include "platform/core/CWindows1252.h"
#include "tools/cli/CCsvWriter.h"
#include "tools/cli/CQifWriter.h"

#include <ostream>
#include <vector>

int CCliExport::Run(const std::filesystem::path& file, EInterchangeFormat format, std::ostream& out, std::ostream& err)
{
    const CProfileMoment moment;
    CLedgerDoc doc;
    CDocument::Outcome outcome = doc.OnOpenDocument(file);
    if (!outcome.ok) {
        err << CWindows1252::ToUtf8(outcome.message) << '\n';
        return 1;
    }
    std::vector<const CItem*> items;
    items.reserve(static_cast<std::size_t>(doc.GetItemCount()));
    for (int i = 0; i < doc.GetItemCount(); ++i)
        items.push_back(doc.GetItem(i));
    const std::string text = format == EInterchangeFormat::csv ? CCsvWriter::Write(items) : CQifWriter::Write(items);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return out.good() ? 0 : 1;
}
