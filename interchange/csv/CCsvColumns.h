#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CImportBatch;

// What each column of a CSV file holds, from the names in its header, in any
// order and letter case: the date, the code (Code, Number, Num, Check, ...),
// the memo (Memo, Description, Payee, ...; several are joined), and the amount,
// either signed in one column (Amount) or in Debit (Withdrawal) and Credit
// (Deposit), and the account (Account, Account Name, Full Account Name).
// Other columns are passed over.
class CCsvColumns {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Nothing, with the reason given to the batch, when the header names no
    // date or no amount column.
    static std::optional<CCsvColumns> FromHeader(std::span<const std::string_view> names, std::size_t line,
                                                 CImportBatch& batch);

    std::size_t Count() const { return m_nCount; }
    std::size_t Date() const { return m_nDate; }
    std::size_t Code() const { return m_nCode; }
    std::size_t Amount() const { return m_nAmount; }
    std::size_t Debit() const { return m_nDebit; }
    std::size_t Credit() const { return m_nCredit; }
    std::size_t Account() const { return m_nAccount; }
    const std::vector<std::size_t>& Memo() const { return m_memo; }
    // The header is the one CCsvWriter writes, so its texts carry the formula guard.
    bool IsOwn() const { return m_bOwn; }
    // The name of a column as the header spells it, for messages.
    const std::string& Name(std::size_t column) const { return m_names[column]; }

private:
    std::vector<std::string> m_names;
    std::size_t m_nCount = 0;
    std::size_t m_nDate = kNone;
    std::size_t m_nCode = kNone;
    std::size_t m_nAmount = kNone;
    std::size_t m_nDebit = kNone;
    std::size_t m_nCredit = kNone;
    std::size_t m_nAccount = kNone;
    std::vector<std::size_t> m_memo;
    bool m_bOwn = false;
};
