#include "interchange/ofx/COfxReader.h"

#include "interchange/import/CImportBatch.h"
#include "interchange/ofx/COfxLibrary.h"
#include "interchange/ofx/CQuietStreams.h"
#include "interchange/values/CImportText.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CWindows1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Transaction {
    std::string m_strAccount; // as libofx names it: "BANKID ACCTID" for a bank account
    bool m_bInvestment = false;
    std::optional<std::time_t> m_posted;
    std::optional<double> m_amount;
    std::string m_strCode;
    std::string m_strName;
    std::string m_strMemo;
};

std::string Field(const char* text, int valid)
{
    return valid ? std::string(text) : std::string();
}

int OnTransaction(const OfxTransactionData data, void* user)
{
    Transaction t;
    t.m_strAccount = Field(data.account_id, data.account_id_valid);
    t.m_bInvestment = data.invtransactiontype_valid != 0;
    if (data.date_posted_valid)
        t.m_posted = data.date_posted;
    if (data.amount_valid)
        t.m_amount = data.amount;
    t.m_strCode = Field(data.check_number, data.check_number_valid);
    if (t.m_strCode.empty())
        t.m_strCode = Field(data.reference_number, data.reference_number_valid);
    t.m_strName = Field(data.name, data.name_valid);
    t.m_strMemo = Field(data.memo, data.memo_valid);
    static_cast<std::vector<Transaction>*>(user)->push_back(std::move(t));
    return 0;
}

std::vector<Transaction> Parse(const COfxLibrary& ofx, const std::filesystem::path& file)
{
    ofx.Silence();
    std::vector<Transaction> transactions;
    CQuietStreams quiet;
    LibofxContextPtr context = ofx.NewContext();
    ofx.SetTransactionCallback(context, OnTransaction, &transactions);
    ofx.ProcessFile(context, file.c_str());
    ofx.FreeContext(context);
    return transactions;
}

// What libofx does not tell: the line where each STMTTRN starts, for
// messages, and the day its DTPOSTED names. libofx turns DTPOSTED into a
// moment in the machine's time zone, which is the day before or after the
// bank's for a time near midnight; the bank's day is the one meant.
struct RawTransaction {
    std::size_t m_nLine = 0;
    std::string m_strPosted; // the digits of YYYYMMDD
};

std::vector<RawTransaction> RawTransactions(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    std::vector<RawTransaction> raw;
    if (CFileAccess::ReadAll(file, bytes) != EFileError::none)
        return raw;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            ++line;
        } else if (text[at] == '<' && CImportText::SameName(text.substr(at, 9), "<STMTTRN>")) {
            raw.push_back({line, {}});
        } else if (text[at] == '<' && !raw.empty() && raw.back().m_strPosted.empty()
                   && CImportText::SameName(text.substr(at, 10), "<DTPOSTED>")) {
            std::size_t digit = at + 10;
            while (digit < text.size() && (text[digit] == ' ' || text[digit] == '\t'))
                ++digit;
            while (digit < text.size() && raw.back().m_strPosted.size() < 8 && text[digit] >= '0' && text[digit] <= '9')
                raw.back().m_strPosted += text[digit++];
        }
    }
    return raw;
}

std::optional<CDay> DayOf(const std::string& digits)
{
    if (digits.size() != 8)
        return std::nullopt;
    const unsigned year = static_cast<unsigned>(std::stoul(digits.substr(0, 4)));
    const unsigned month = static_cast<unsigned>(std::stoul(digits.substr(4, 2)));
    const unsigned day = static_cast<unsigned>(std::stoul(digits.substr(6, 2)));
    if (month < 1 || month > 12 || day < 1 || day > static_cast<unsigned>(ADate::DaysInMonth(year, month)))
        return std::nullopt;
    return CDay::Of(static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day));
}

// OFX 2 is UTF-8; an OFX 1 file that libofx did not convert is mostly Windows-1252.
bool TakeText(const std::string& text, std::string& out)
{
    if (!CImportText::IsUtf8(text)) {
        out = text;
        return out.size() <= CImportText::kMaxLength;
    }
    return CImportText::ToProgramText(text, out) == nullptr;
}

std::string Shown(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

class COfxBatch {
public:
    // The raw transactions are taken only when they pair one to one with libofx's.
    COfxBatch(CImportBatch& batch, std::vector<RawTransaction> raw, std::size_t count)
        : m_batch(batch)
        , m_raw(raw.size() == count ? std::move(raw) : std::vector<RawTransaction>{})
    {
    }

    void Error(std::size_t index, const std::string& reason)
    {
        if (m_raw.empty())
            m_batch.AddError("Transaction " + std::to_string(index + 1), index + 1, reason);
        else
            m_batch.AddError(m_raw[index].m_nLine, reason);
    }

    void Add(std::size_t index, const Transaction& t)
    {
        if (t.m_bInvestment) {
            Error(index, "Investment transactions cannot be imported.");
            return;
        }
        if (!t.m_posted) {
            Error(index, "The transaction has no date (DTPOSTED).");
            return;
        }
        if (!t.m_amount) {
            Error(index, "The transaction has no amount (TRNAMT).");
            return;
        }
        const double hundredths = *t.m_amount * 100;
        const double rounded = std::nearbyint(hundredths);
        if (!std::isfinite(hundredths) || std::fabs(rounded) > std::numeric_limits<std::int32_t>::max()) {
            Error(index, "TRNAMT " + Shown(*t.m_amount) + " is too large for an amount.");
            return;
        }
        if (std::fabs(hundredths - rounded) > 1e-6 * std::max(1.0, std::fabs(hundredths))) {
            Error(index, "TRNAMT " + Shown(*t.m_amount) + " has more than two decimals.");
            return;
        }
        const std::optional<CDay> date = Day(index, *t.m_posted);
        if (!date) {
            Error(index, "The date (DTPOSTED) is not a date of the form YYYYMMDD.");
            return;
        }
        std::string code;
        std::string memo;
        std::string joined = t.m_strName;
        if (!t.m_strMemo.empty() && t.m_strMemo != t.m_strName)
            joined += (joined.empty() ? "" : " - ") + t.m_strMemo;
        if (!TakeText(t.m_strCode, code) || !TakeText(joined, memo)) {
            Error(index, "A text of the transaction cannot be read.");
            return;
        }
        const auto amount = static_cast<std::int64_t>(rounded);
        m_batch.AddEntry(code, memo, *date, static_cast<std::int32_t>(amount < 0 ? -amount : amount),
                         std::signbit(rounded));
    }

private:
    std::optional<CDay> Day(std::size_t index, std::time_t posted) const
    {
        if (!m_raw.empty())
            return DayOf(m_raw[index].m_strPosted);
        std::tm local {};
        if (!::localtime_r(&posted, &local))
            return std::nullopt;
        return CDay::Of(static_cast<std::uint16_t>(local.tm_year + 1900), static_cast<std::uint8_t>(local.tm_mon + 1),
                        static_cast<std::uint8_t>(local.tm_mday));
    }

    CImportBatch& m_batch;
    std::vector<RawTransaction> m_raw;
};

std::string AccountNames(const std::vector<std::string>& accounts)
{
    std::string names;
    for (const std::string& account : accounts)
        names += (names.empty() ? "" : ", ") + CImportText::Quoted(account);
    return names;
}

} // namespace

void COfxReader::Read(const std::filesystem::path& file, CImportBatch& batch, const CImportOptions& options)
{
    const COfxLibrary& library = COfxLibrary::Get();
    if (!library.IsLoaded()) {
        batch.AddError(file.string(), 0, library.Error());
        return;
    }
    const std::vector<Transaction> transactions = Parse(library, file);
    std::vector<RawTransaction> raw = RawTransactions(file);
    if (transactions.empty()) {
        if (raw.empty())
            batch.AddError(1, "The file holds no OFX statement transactions (STMTTRN).");
        else
            batch.AddError(raw.front().m_nLine, "The statement cannot be read as OFX.");
        return;
    }
    std::vector<std::string> accounts;
    for (const Transaction& t : transactions)
        if (std::find(accounts.begin(), accounts.end(), t.m_strAccount) == accounts.end())
            accounts.push_back(t.m_strAccount);
    std::string chosen = accounts.front();
    if (options.m_strAccount) {
        const std::string_view wanted = CImportText::Trim(*options.m_strAccount);
        // libofx names a bank account by BANKID and ACCTID; either the whole
        // or the ACCTID alone chooses it.
        const auto found = std::find_if(accounts.begin(), accounts.end(), [&](const std::string& a) {
            const std::size_t blank = a.find_last_of(' ');
            return CImportText::SameName(a, wanted)
                || (blank != std::string::npos && CImportText::SameName(std::string_view(a).substr(blank + 1), wanted));
        });
        if (found == accounts.end()) {
            batch.AddError(1, "The statement holds no transactions of the account " + CImportText::Quoted(wanted)
                                  + "; it holds those of " + AccountNames(accounts) + ".");
            return;
        }
        chosen = *found;
    } else if (accounts.size() > 1) {
        batch.AddError(1, "The statement holds the transactions of several accounts: " + AccountNames(accounts)
                              + ". Choose one with --account ACCTID.");
        batch.OfferAccounts(accounts);
        return;
    }
    COfxBatch ofx(batch, std::move(raw), transactions.size());
    for (std::size_t i = 0; i < transactions.size(); ++i)
        if (transactions[i].m_strAccount == chosen)
            ofx.Add(i, transactions[i]);
}
