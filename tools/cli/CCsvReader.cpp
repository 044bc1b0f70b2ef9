#include "tools/cli/CCsvReader.h"

#include "tools/cli/CCsvWriter.h"
#include "tools/cli/CImportBatch.h"
#include "tools/cli/CImportText.h"
#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/CPlainAmount.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kColumns[] = {"Code", "Date", "Memo", "Debit", "Credit"};
constexpr std::size_t kColumnCount = 5;

// One record of fields, cut from the text; line counts the line ends passed.
struct Record {
    std::vector<std::string> fields;
    std::size_t line = 0;
    const char* error = nullptr;
};

bool AtLineEnd(std::string_view text, std::size_t at)
{
    return at >= text.size() || text[at] == '\n' || text[at] == '\r';
}

// Passes one line end: CRLF, LF or a lone CR.
void PassLineEnd(std::string_view text, std::size_t& at, std::size_t& line)
{
    if (at < text.size() && text[at] == '\r')
        ++at;
    if (at < text.size() && text[at] == '\n')
        ++at;
    ++line;
}

Record NextRecord(std::string_view text, std::size_t& at, std::size_t& line)
{
    Record record;
    record.line = line;
    for (;;) {
        std::string field;
        if (at < text.size() && text[at] == '"') {
            for (++at;; ++at) {
                if (at >= text.size()) {
                    record.error = "A quoted field is not closed.";
                    return record;
                }
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                if (text[at] == '\n' || (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n')))
                    ++line;
                field += text[at];
            }
            if (at < text.size() && text[at] != ',' && !AtLineEnd(text, at)) {
                record.error = "Text follows a closing quote.";
                while (!AtLineEnd(text, at))
                    ++at;
            }
        } else {
            const std::size_t start = at;
            while (at < text.size() && text[at] != ',' && !AtLineEnd(text, at))
                ++at;
            field.assign(text.substr(start, at - start));
        }
        record.fields.push_back(std::move(field));
        if (at < text.size() && text[at] == ',') {
            ++at;
            continue;
        }
        PassLineEnd(text, at, line);
        return record;
    }
}

bool IsBlank(const Record& record)
{
    return record.fields.size() == 1 && CImportText::Trim(record.fields[0]).empty();
}

// Columns after the fifth are accepted only when empty, as spreadsheets pad rows.
bool DropEmptyTail(std::vector<std::string>& fields)
{
    while (fields.size() > kColumnCount && CImportText::Trim(fields.back()).empty())
        fields.pop_back();
    return fields.size() == kColumnCount;
}

bool IsHeader(std::vector<std::string> fields)
{
    if (!DropEmptyTail(fields))
        return false;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (!CImportText::SameName(CImportText::Trim(fields[i]), kColumns[i]))
            return false;
    return true;
}

void ReadRow(Record& record, CImportBatch& batch)
{
    std::vector<std::string>& f = record.fields;
    if (!DropEmptyTail(f)) {
        batch.AddError(record.line, "The row has " + std::to_string(f.size()) + " fields where 5 are expected.");
        return;
    }
    std::string code;
    std::string memo;
    if (const char* error = CImportText::ToProgramText(CCsvWriter::UnescapeFormula(f[0]), code)) {
        batch.AddError(record.line, std::string("Code ") + error + ".");
        return;
    }
    if (const char* error = CImportText::ToProgramText(CCsvWriter::UnescapeFormula(f[2]), memo)) {
        batch.AddError(record.line, std::string("Memo ") + error + ".");
        return;
    }
    const std::optional<ADate> date = CInterchangeDate::ParseIso(f[1]);
    if (!date) {
        batch.AddError(record.line, "Date " + CImportText::Quoted(f[1]) + " is not a date of the form YYYY-MM-DD.");
        return;
    }
    const bool hasDebit = !CImportText::Trim(f[3]).empty();
    const bool hasCredit = !CImportText::Trim(f[4]).empty();
    if (hasDebit == hasCredit) {
        batch.AddError(record.line, hasDebit ? "The row has amounts in both Debit and Credit."
                                             : "The row has no amount in Debit or Credit.");
        return;
    }
    const std::string& text = hasDebit ? f[3] : f[4];
    const CPlainAmount::Result amount = CPlainAmount::Parse(text);
    if (amount.error) {
        batch.AddError(record.line,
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
    while (at < text.size()) {
        Record record = NextRecord(text, at, line);
        if (record.error) {
            batch.AddError(record.line, record.error);
            if (!headerSeen)
                return;
            continue;
        }
        if (IsBlank(record))
            continue;
        if (!headerSeen) {
            if (!IsHeader(record.fields)) {
                batch.AddError(record.line, "The header Code,Date,Memo,Debit,Credit is missing.");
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
