#include "tools/cli/CCsvReader.h"

#include "tools/cli/CCsvRecord.h"
#include "tools/cli/CCsvWriter.h"
#include "tools/cli/CImportBatch.h"
#include "tools/cli/CImportText.h"
#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/CPlainAmount.h"

#include <string>

namespace {

constexpr const char* kColumns[] = {"Code", "Date", "Memo", "Debit", "Credit"};
constexpr std::size_t kColumnCount = CCsvRecord::kColumnCount;

bool IsHeader(CCsvRecord& record)
{
    if (!record.HasFiveColumns())
        return false;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (!CImportText::SameName(CImportText::Trim(record.Fields()[i]), kColumns[i]))
            return false;
    return true;
}

void ReadRow(CCsvRecord& record, CImportBatch& batch)
{
    if (!record.HasFiveColumns()) {
        batch.AddError(record.Line(),
                       "The row has " + std::to_string(record.Fields().size()) + " fields where 5 are expected.");
        return;
    }
    const std::span<const std::string> f = record.Fields();
    std::string code;
    std::string memo;
    if (const char* error = CImportText::ToProgramText(CCsvWriter::UnescapeFormula(f[0]), code)) {
        batch.AddError(record.Line(), std::string("Code ") + error + ".");
        return;
    }
    if (const char* error = CImportText::ToProgramText(CCsvWriter::UnescapeFormula(f[2]), memo)) {
        batch.AddError(record.Line(), std::string("Memo ") + error + ".");
        return;
    }
    const std::optional<ADate> date = CInterchangeDate::ParseIso(f[1]);
    if (!date) {
        batch.AddError(record.Line(), "Date " + CImportText::Quoted(f[1]) + " is not a date of the form YYYY-MM-DD.");
        return;
    }
    const bool hasDebit = !CImportText::Trim(f[3]).empty();
    const bool hasCredit = !CImportText::Trim(f[4]).empty();
    if (hasDebit == hasCredit) {
        batch.AddError(record.Line(), hasDebit ? "The row has amounts in both Debit and Credit."
                                             : "The row has no amount in Debit or Credit.");
        return;
    }
    const std::string& text = hasDebit ? f[3] : f[4];
    const CPlainAmount::Result amount = CPlainAmount::Parse(text);
    if (amount.error) {
        batch.AddError(record.Line(),
                       std::string(hasDebit ? "Debit " : "Credit ") + CImportText::Quoted(text) + " " + amount.error + ".");
        return;
    }
    batch.AddEntry(std::move(code), std::move(memo), *date, static_cast<std::int32_t>(amount.hundredths), hasDebit);
}

} // namespace

void CCsvReader::Read(std::string_view text, CImportBatch& batch)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::size_t at = 0;
    std::size_t line = 1;
    bool headerSeen = false;
    CCsvRecord record;
    while (at < text.size()) {
        record.Read(text, at, line);
        if (record.Error()) {
            batch.AddError(record.Line(), record.Error());
            if (!headerSeen)
                return;
            continue;
        }
        if (record.IsBlank())
            continue;
        if (!headerSeen) {
            if (!IsHeader(record)) {
                batch.AddError(record.Line(), "The header Code,Date,Memo,Debit,Credit is missing.");
                return;
            }
            headerSeen = true;
            continue;
        }
        ReadRow(record, batch);
    }
    if (!headerSeen)
        batch.AddError(1, "The header Code,Date,Memo,Debit,Credit is missing.");
}
