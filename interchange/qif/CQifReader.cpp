#include "interchange/qif/CQifReader.h"

#include "interchange/import/CImportBatch.h"
#include "interchange/qif/CQifEntry.h"
#include "interchange/values/CDateOrder.h"
#include "interchange/values/CImportText.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

enum class ESection { none, entries, investments, accounts, passedOver };

constexpr const char* kEntrySections[] = {"Bank", "Cash", "CCard", "Oth A", "Oth L"};
constexpr const char* kListSections[] = {"Cat", "Class", "Tag", "Memorized", "Prices", "Security"};

bool AnyNamed(std::string_view name, std::span<const char* const> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return CImportText::SameName(name, n); });
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && CImportText::SameName(text.substr(0, prefix.size()), prefix);
}

std::optional<ESection> SectionOf(std::string_view header)
{
    if (StartsWith(header, "!Type:")) {
        const std::string_view type = CImportText::Trim(header.substr(6));
        if (AnyNamed(type, kEntrySections))
            return ESection::entries;
        if (AnyNamed(type, kListSections))
            return ESection::passedOver;
        if (CImportText::SameName(type, "Invst"))
            return ESection::investments;
        return std::nullopt;
    }
    if (CImportText::SameName(header, "!Account"))
        return ESection::accounts;
    if (StartsWith(header, "!Option:") || StartsWith(header, "!Clear:"))
        return ESection::passedOver;
    return std::nullopt;
}

// An account whose entries the file holds; the sections before any !Account
// belong to one without a name.
struct Account {
    std::string m_strName;
    std::size_t m_nLine = 0;       // where the section of its first entry starts
    std::size_t m_nInvestLine = 0; // where its first investment entry starts
};

class CQifFile {
public:
    CQifFile(CImportBatch& batch, const CImportOptions& options)
        : m_batch(batch), m_options(options), m_order(options.m_dates)
    {
    }

    void Read(std::string_view text);
    void Finish();

private:
    void OnHeader(std::string_view header);
    void OnEnd();
    void OnField(std::string_view line);
    std::size_t AccountIndex();
    void Take(const CQifEntry& entry);
    std::string AccountNames() const;
    const Account* Choose();

    CImportBatch& m_batch;
    const CImportOptions& m_options;
    std::size_t m_nLine = 0;
    std::size_t m_nSectionLine = 0;
    ESection m_section = ESection::none;
    bool m_bSectionSeen = false;
    bool m_bEntrySectionSeen = false;
    bool m_bStopped = false;
    bool m_bSkipping = false; // the entry already has an error: pass to its end
    CQifEntry m_entry;
    std::string m_strAccountField; // N of the !Account record being read
    std::optional<std::string> m_strAccount; // the account the sections now belong to
    std::vector<Account> m_accounts;
    // Each account's place, by name: a hostile file of many accounts would
    // otherwise cost the square of their number.
    std::map<std::string, std::size_t, std::less<>> m_accountIndex;
    // The account whose entries can be imported: the first, or the first of
    // the name --account gives. Entries of the others are passed over as they
    // end, as the file is either refused for them or they are not wanted.
    std::optional<std::size_t> m_nWanted;
    CDateOrder m_order;
    // The wanted account's entries, finished once the order of the dates is
    // known, when the whole file is read.
    std::vector<CQifEntry> m_entries;
    std::string m_strCode;
    std::string m_strMemo;
};

void CQifFile::Read(std::string_view text)
{
    // The shortest entry: a date of five characters and an amount of one
    // digit, each on its line, and the ^ that closes it.
    m_entries.reserve(CImportText::EntriesToReserve(text, 12));
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && !m_bStopped) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!lineEnd)
            lineEnd = end;
        std::string_view line(at, static_cast<std::size_t>(lineEnd - at));
        // A CR that no LF follows ends a line too, as old Mac software writes them.
        if (const char* cr = static_cast<const char*>(std::memchr(at, '\r', line.size()));
            cr && (cr + 1 < lineEnd || lineEnd == end)) {
            line = std::string_view(at, static_cast<std::size_t>(cr - at));
            lineEnd = cr;
        }
        at = lineEnd == end ? end : lineEnd + 1;
        ++m_nLine;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Fields start in the first column: only a line that starts blank
        // may be blank.
        if (line.empty() || ((line.front() == ' ' || line.front() == '\t') && CImportText::Trim(line).empty()))
            continue;
        if (line.front() == '!')
            OnHeader(CImportText::Trim(line));
        else if (line.front() == '^')
            OnEnd();
        else
            OnField(line);
    }
}

void CQifFile::OnHeader(std::string_view header)
{
    if (m_section == ESection::entries && !m_entry.IsEmpty() && !m_bSkipping)
        m_batch.AddError(m_nLine, "The entry before this line is not closed by ^.");
    m_entry = CQifEntry();
    m_bSkipping = false;
    m_strAccountField.clear();
    const std::optional<ESection> section = SectionOf(header);
    if (!section) {
        m_batch.AddError(m_nLine, "The section " + CImportText::Quoted(header) + " cannot be imported.");
        m_bStopped = true;
        return;
    }
    m_section = *section;
    m_nSectionLine = m_nLine;
    m_bSectionSeen = true;
    m_bEntrySectionSeen = m_bEntrySectionSeen || m_section == ESection::entries;
}

void CQifFile::OnEnd()
{
    switch (m_section) {
    case ESection::entries:
        if (!m_bSkipping && !m_entry.IsEmpty() && AccountIndex() == m_nWanted) {
            // It would come back as an entry of nothing on every round trip.
            if (m_strAccount && m_entry.IsOpeningBalanceOf(*m_strAccount))
                m_batch.PassOverOpeningBalance();
            else
                Take(m_entry);
        }
        m_entry = CQifEntry();
        m_bSkipping = false;
        break;
    case ESection::accounts:
        if (!m_strAccountField.empty())
            m_strAccount = m_strAccountField;
        m_strAccountField.clear();
        break;
    default:
        break;
    }
}

void CQifFile::OnField(std::string_view line)
{
    switch (m_section) {
    case ESection::none:
        m_batch.AddError(m_nLine, "The header !Type:Bank is missing.");
        m_bStopped = true;
        break;
    case ESection::entries:
        if (!m_bSkipping && !m_entry.Take(line.front(), line.substr(1), m_nLine, m_batch))
            m_bSkipping = true;
        break;
    case ESection::investments: {
        Account& account = m_accounts[AccountIndex()];
        if (account.m_nInvestLine == 0)
            account.m_nInvestLine = m_nLine;
        break;
    }
    case ESection::accounts:
        if (line.front() == 'N')
            m_strAccountField = CImportText::Trim(line.substr(1));
        break;
    case ESection::passedOver:
        break;
    }
}

std::size_t CQifFile::AccountIndex()
{
    const std::string_view name = m_strAccount ? std::string_view(*m_strAccount) : std::string_view();
    if (const auto found = m_accountIndex.find(name); found != m_accountIndex.end())
        return found->second;
    m_accounts.push_back({std::string(name), m_nSectionLine, 0});
    const std::size_t index = m_accounts.size() - 1;
    m_accountIndex.emplace(name, index);
    if (!m_nWanted
        && (!m_options.m_strAccount
            || (!name.empty() && CImportText::SameName(name, CImportText::Trim(*m_options.m_strAccount)))))
        m_nWanted = index;
    return index;
}

void CQifFile::Take(const CQifEntry& entry)
{
    entry.AddDate(m_order);
    m_entries.push_back(entry);
}

std::string CQifFile::AccountNames() const
{
    std::string names;
    for (const Account& account : m_accounts)
        names += (names.empty() ? "" : ", ") + CImportText::Quoted(account.m_strName);
    return names;
}

const Account* CQifFile::Choose()
{
    const CImportOptions& options = m_options;
    if (!options.m_strAccount) {
        if (m_accounts.size() <= 1)
            return m_accounts.empty() ? nullptr : &m_accounts.front();
        m_batch.AddError(m_accounts[1].m_nLine, "The file holds the entries of several accounts: " + AccountNames()
                                                    + ". Choose one with --account NAME.");
        std::vector<std::string> offered;
        for (const Account& account : m_accounts)
            offered.push_back(account.m_strName);
        m_batch.OfferAccounts(std::move(offered));
        return nullptr;
    }
    if (m_nWanted)
        return &m_accounts[*m_nWanted];
    const std::string_view wanted = CImportText::Trim(*options.m_strAccount);
    const bool named = std::any_of(m_accounts.begin(), m_accounts.end(), [](const Account& a) { return !a.m_strName.empty(); });
    m_batch.AddError(1, "The file holds no entries of the account " + CImportText::Quoted(wanted) + "; "
                            + (named ? "it holds those of " + AccountNames() + "." : std::string("it names no accounts.")));
    return nullptr;
}

void CQifFile::Finish()
{
    if (m_bStopped)
        return;
    if (!m_bSectionSeen) {
        m_batch.AddError(1, "The header !Type:Bank is missing.");
        return;
    }
    if (!m_bEntrySectionSeen) {
        m_batch.AddError(1, "The file holds no bank, cash or credit-card section (!Type:Bank).");
        return;
    }
    if (m_section == ESection::entries && !m_entry.IsEmpty() && !m_bSkipping)
        m_batch.AddError(m_nLine, "The last entry is not closed by ^.");
    const Account* chosen = Choose();
    if (!chosen)
        return;
    if (chosen->m_nInvestLine != 0) {
        m_batch.AddError(chosen->m_nInvestLine, "Investment entries (!Type:Invst) cannot be imported.");
        return;
    }
    // The account chosen is the one whose entries were taken.
    const std::optional<EDateOrder> decided = m_order.Decide(m_batch);
    if (!decided)
        return;
    for (const CQifEntry& entry : m_entries)
        entry.Finish(*decided, entry.Date(*decided), m_batch, m_strCode, m_strMemo);
    m_batch.ReleaseHeldErrors();
}

} // namespace

void CQifReader::Read(std::string_view text, CImportBatch& batch, const CImportOptions& options)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    CQifFile file(batch, options);
    file.Read(text);
    file.Finish();
}
