#include "interchange/ofx/COfxReader.h"

#include "interchange/import/CImportBatch.h"
#include "interchange/ofx/COfxAmount.h"
#include "interchange/ofx/COfxStatement.h"
#include "interchange/ofx/COfxText.h"
#include "interchange/values/CImportText.h"
#include "model/ADate.h"
#include "platform/core/CWindows1252.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes the digits at the front of text; how many there were.
std::size_t TakeDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    text.remove_prefix(count);
    return count;
}

// Whether what follows a DTPOSTED's day is a time and zone as OFX writes
// them: [HHMM[SS[.XXX]]][[zone]], as 120000.000[-5:EST]. The zone is taken
// as any bracket, as banks name it in more ways than one.
bool IsTimeAndZone(std::string_view rest)
{
    const std::size_t open = rest.find('[');
    std::string_view time = rest.substr(0, open);
    if (open != std::string_view::npos) {
        const std::string_view zone = rest.substr(open);
        if (!zone.ends_with(']') || zone.find(']') != zone.size() - 1)
            return false;
        time = CImportText::Trim(time);
    }
    const auto number = [&](std::size_t at) { return (time[at] - '0') * 10 + (time[at + 1] - '0'); };
    std::string_view digits = time;
    const std::size_t count = TakeDigits(digits);
    if (count != 0 && ((count != 4 && count != 6) || number(0) > 23 || number(2) > 59 || (count == 6 && number(4) > 60)))
        return false;
    if (count == 6 && digits.starts_with('.')) {
        digits.remove_prefix(1);
        if (TakeDigits(digits) == 0)
            return false;
    }
    return digits.empty();
}

// The day of the YYYYMMDD a DTPOSTED starts with: libraries that turn it into
// a moment of the machine's time zone give the day before or after the
// bank's for a time near midnight, and the bank's day is the one meant.
std::optional<CDay> DayOf(std::string_view posted)
{
    if (posted.size() < 8 || !std::all_of(posted.begin(), posted.begin() + 8, IsDigit) || !IsTimeAndZone(posted.substr(8)))
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t size) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + size; ++i)
            value = value * 10 + static_cast<unsigned>(posted[i] - '0');
        return value;
    };
    const unsigned year = number(0, 4);
    const unsigned month = number(4, 2);
    const unsigned day = number(6, 2);
    if (month < 1 || month > 12 || day < 1 || day > static_cast<unsigned>(ADate::DaysInMonth(year, month)))
        return std::nullopt;
    return CDay::Of(static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day));
}

// An account as a user chooses it: by the ACCTID the bank wrote. Statements
// of one account (a bank may send several) are one account.
struct Account {
    std::string_view m_bankId;
    std::string_view m_id;
};

bool Chooses(std::string_view wanted, const Account& account)
{
    if (CImportText::SameName(wanted, account.m_id))
        return true;
    // Also BANKID and ACCTID together, blanks between them.
    if (account.m_bankId.empty() || wanted.size() <= account.m_bankId.size()
        || !CImportText::SameName(wanted.substr(0, account.m_bankId.size()), account.m_bankId))
        return false;
    const std::string_view rest = wanted.substr(account.m_bankId.size());
    return (rest.front() == ' ' || rest.front() == '\t')
           && CImportText::SameName(CImportText::Trim(rest), account.m_id);
}

std::string AccountNames(const std::vector<Account>& accounts)
{
    // Enough to choose from; no statement of a bank names more.
    constexpr std::size_t kShown = 20;
    std::string names;
    for (std::size_t i = 0; i < accounts.size() && i < kShown; ++i)
        names += (names.empty() ? "" : ", ") + CImportText::Quoted(accounts[i].m_id);
    if (accounts.size() > kShown)
        names += " and " + std::to_string(accounts.size() - kShown) + " more accounts";
    return names;
}

class COfxEntries {
public:
    COfxEntries(CImportBatch& batch, const COfxStatement& statement) : m_batch(batch), m_statement(statement) {}

    void Add(const COfxStatement::Transaction& t)
    {
        if (t.m_bInvestment)
            return Error(t, "Investment transactions cannot be imported.");
        if (!t.m_posted.IsPresent())
            return Error(t, "The transaction has no date (DTPOSTED).");
        const std::string_view amountText = Value(t.m_amount);
        if (amountText.empty())
            return Error(t, "The transaction has no amount (TRNAMT).");
        const COfxAmount::Result amount = COfxAmount::Parse(amountText);
        if (amount.error) {
            // A text of digits as it is; any other in quotes, as it may hold anything.
            const bool plain = amount.error != std::string_view("is not a number");
            return Error(t, "TRNAMT " + (plain ? std::string(amountText) : CImportText::Quoted(amountText)) + " "
                                + amount.error + ".");
        }
        const std::optional<CDay> day = DayOf(Value(t.m_posted));
        if (!day)
            return Error(t, "The date (DTPOSTED) is not a date of the form YYYYMMDD.");
        std::string_view name;
        std::string_view memo;
        std::string_view code;
        if (!Text(t, t.m_name, "NAME", m_strName, name) || !Text(t, t.m_memo, "MEMO", m_strMemo, memo)
            || !Text(t, t.m_checkNumber, "CHECKNUM", m_strCode, code)
            || (code.empty() && !Text(t, t.m_refNumber, "REFNUM", m_strCode, code)))
            return;
        if (!memo.empty() && memo != name) {
            if (name.size() + 3 + memo.size() > CImportText::kMaxLength)
                return Error(t, "NAME and MEMO are longer than 65,535 characters together.");
            m_strJoined.assign(name);
            m_strJoined += name.empty() ? "" : " - ";
            m_strJoined += memo;
            name = m_strJoined;
        }
        m_batch.AddEntry(code, name, *day, amount.amount, amount.debit);
    }

private:
    std::string_view Value(const COfxStatement::Field& field) const { return field.In(m_statement.GetText()); }
    void Error(const COfxStatement::Transaction& t, const std::string& reason) { m_batch.AddError(t.m_nLine, reason); }

    bool Text(const COfxStatement::Transaction& t, const COfxStatement::Field& field, const char* tag,
              std::string& room, std::string_view& text)
    {
        if (const char* error
            = COfxText::ToProgramText(Value(field), field.IsCdata(), m_statement.GetEncoding(), room, text)) {
            Error(t, std::string(tag) + " " + error + ".");
            return false;
        }
        return true;
    }

    CImportBatch& m_batch;
    const COfxStatement& m_statement;
    // Room for texts that must be changed, kept from one transaction to the next.
    std::string m_strName;
    std::string m_strMemo;
    std::string m_strCode;
    std::string m_strJoined;
};

} // namespace

void COfxReader::Read(std::string_view text, CImportBatch& batch, const CImportOptions& options)
{
    const COfxStatement statement = COfxStatement::Read(text);
    if (!statement.Errors().empty()) {
        for (const auto& [line, reason] : statement.Errors())
            batch.AddError(line, reason);
        return;
    }
    const std::vector<COfxStatement::Transaction>& transactions = statement.Transactions();
    if (transactions.empty()) {
        batch.AddError(1, "The file holds no OFX statement transactions (STMTTRN).");
        return;
    }
    // Each statement's account, as one of those the file holds.
    // Looked up by name, as a hostile file may hold a million statements.
    std::vector<Account> accounts;
    std::map<std::string, std::size_t> byName;
    std::vector<std::size_t> accountOf(statement.Statements().size());
    for (std::size_t s = 0; s < statement.Statements().size(); ++s) {
        const COfxStatement::Statement& named = statement.Statements()[s];
        std::string name(named.m_accountId);
        std::transform(name.begin(), name.end(), name.begin(), CWindows1252::ToUpper);
        const auto [found, added] = byName.emplace(std::move(name), accounts.size());
        if (added)
            accounts.push_back({named.m_bankId, named.m_accountId});
        accountOf[s] = found->second;
    }
    // Only accounts that hold transactions are offered.
    std::vector<Account> held;
    std::vector<std::size_t> heldIndex(accounts.size(), accounts.size());
    for (const COfxStatement::Transaction& t : transactions) {
        const std::size_t a = accountOf[t.m_nStatement];
        if (heldIndex[a] == accounts.size()) {
            heldIndex[a] = held.size();
            held.push_back(accounts[a]);
        }
    }
    std::size_t chosen = 0;
    if (options.m_strAccount) {
        const std::string_view wanted = CImportText::Trim(*options.m_strAccount);
        const auto found = std::find_if(held.begin(), held.end(), [&](const Account& a) { return Chooses(wanted, a); });
        if (found == held.end()) {
            batch.AddError(1, "The statement holds no transactions of the account " + CImportText::Quoted(wanted)
                                  + "; it holds those of " + AccountNames(held) + ".");
            return;
        }
        chosen = static_cast<std::size_t>(found - held.begin());
    } else if (held.size() > 1) {
        batch.AddError(1, "The statement holds the transactions of several accounts: " + AccountNames(held)
                              + ". Choose one with --account ACCTID.");
        std::vector<std::string> offered;
        for (const Account& account : held)
            offered.emplace_back(account.m_id);
        batch.OfferAccounts(std::move(offered));
        return;
    }
    COfxEntries entries(batch, statement);
    for (const COfxStatement::Transaction& t : transactions)
        if (heldIndex[accountOf[t.m_nStatement]] == chosen)
            entries.Add(t);
}
