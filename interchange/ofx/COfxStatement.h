#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What an OFX file holds, read in one pass over its text, OFX 1 (SGML) and
// OFX 2 (XML) alike: the encoding its head declares, each statement's
// account, and its transactions with their fields as written, places in
// the text, which outlives them. Also why the file cannot be taken as a
// whole: cut short (an aggregate left open at its end, a transaction not
// closed by its own </STMTTRN>), too large or nested too deep for any bank
// to have sent it, or in an encoding that cannot be read. Nothing here
// judges a field's value.
class COfxStatement {
public:
    // Bounds on work and memory for a file that no bank sends: a statement
    // of a ledger's 32,767 transactions takes a few MiB, and OFX nests its
    // aggregates about ten deep.
    static constexpr std::size_t kMaxSize = std::size_t{64} << 20;
    static constexpr std::size_t kMaxDepth = 64;
    // As many as a ledger holds: a statement of more could never be imported whole.
    static constexpr std::size_t kMaxTransactions = 32767;

    enum class EEncoding { utf8, windows1252 };

    // Where a field's value lies in the text, its blanks and line breaks at
    // the ends left out; packed, as a statement has thousands of transactions.
    class Field {
    public:
        Field() = default;
        Field(std::size_t at, std::size_t size, bool cdata)
            : m_nAt(static_cast<std::uint32_t>(at))
            , m_nSize(static_cast<std::uint32_t>(size) | kPresent | (cdata ? kCdata : 0))
        {
        }
        bool IsPresent() const { return (m_nSize & kPresent) != 0; }
        // Taken as it stands, without entities.
        bool IsCdata() const { return (m_nSize & kCdata) != 0; }
        std::string_view In(std::string_view text) const { return text.substr(m_nAt, m_nSize & ~(kPresent | kCdata)); }

    private:
        // The size of a value is below kMaxSize, which leaves the top bits free.
        static constexpr std::uint32_t kPresent = 1u << 31;
        static constexpr std::uint32_t kCdata = 1u << 30;
        std::uint32_t m_nAt = 0;
        std::uint32_t m_nSize = 0;
    };

    // One STMTTRN, or one transaction of an investment statement.
    struct Transaction {
        std::uint32_t m_nLine = 0;
        std::uint32_t m_nStatement = 0;
        bool m_bInvestment = false;
        bool m_bClosed = false;
        Field m_posted;
        Field m_amount;
        Field m_checkNumber;
        Field m_refNumber;
        Field m_name;
        Field m_memo;
    };

    // A statement's account as the bank wrote it; empty when none is named.
    struct Statement {
        std::string_view m_bankId;
        std::string_view m_accountId;
    };

    static COfxStatement Read(std::string_view text);

    EEncoding GetEncoding() const { return m_encoding; }
    // The text read, which the fields are places in.
    std::string_view GetText() const { return m_text; }
    const std::vector<Statement>& Statements() const { return m_statements; }
    const std::vector<Transaction>& Transactions() const { return m_transactions; }
    // Why the file is refused, by line; none when it can be taken.
    const std::vector<std::pair<std::size_t, std::string>>& Errors() const { return m_errors; }

private:
    class CBuilder;

    std::string_view m_text;
    EEncoding m_encoding = EEncoding::windows1252;
    std::vector<Statement> m_statements;
    std::vector<Transaction> m_transactions;
    std::vector<std::pair<std::size_t, std::string>> m_errors;
};
