/*
 * Opens a ledger, narrows its records to one unbroken stretch of dates and passes that to the CSV
 * or QIF writer through a chunked output. A failed open puts its message on err and returns 1,
 * before anything is written to out.
 */
#include "tools/cli/CCliExport.h"

#include "interchange/csv/CCsvWriter.h"
#include "interchange/output/CChunkedOutput.h"
#include "interchange/qif/CQifWriter.h"
#include "model/CLedgerFile.h"
#include "platform/core/CProfileMoment.h"
#include "tools/cli/CCliDateRange.h"

#include <algorithm>
#include <ostream>
#include <span>

int CCliExport::Run(const Request& request, std::ostream& out, std::ostream& err)
{
    const CProfileMoment moment;
    CLedgerFile file;
    const CDocument::Outcome outcome = file.Open(request.m_file);
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    const CCliDateRange range(request.m_strFrom, request.m_strTo);
    // The records are in date order: those within the range lie together.
    const std::span<const CLedgerRecord> records = file.GetRecords();
    const auto holds = [&range](const CLedgerRecord& record) { return range.Holds(record.GetDateOrder()); };
    const auto first = std::find_if(records.begin(), records.end(), holds);
    // With days 1, 3, 3, 7 and a range of 2 to 5, this spans the two 3s; if no record is in range,
    // it is empty.
    const std::span<const CLedgerRecord> within(first, std::find_if_not(first, records.end(), holds));
    CChunkedOutput text(out);
    if (request.m_format == EInterchangeFormat::csv)
        CCsvWriter::Write(text, within, request.m_bFormulaGuard);
    else
        CQifWriter::Write(text, within);
    return text.Finish() ? 0 : 1;
}
