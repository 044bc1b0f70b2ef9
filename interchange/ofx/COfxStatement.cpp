#include "interchange/ofx/COfxStatement.h"

#include "interchange/ofx/COfxScanner.h"
#include "interchange/values/CImportText.h"
#include "model/CLedgerDoc.h"

#include <array>
#include <optional>

static_assert(COfxStatement::kMaxTransactions == CLedgerDoc::kMaxItems);

namespace {

// The tags the reader looks at; any other is passed over with its content.
enum class ETag {
    other, ofx, bankStatement, cardStatement, investmentStatement, bankFrom, cardFrom, investmentFrom,
    transactionList, investmentList, transaction, posted, amount, checkNumber, refNumber, name, memo,
    accountId, bankId
};

constexpr std::array<std::pair<const char*, ETag>, 18> kTags = {{
    {"OFX", ETag::ofx},
    {"STMTRS", ETag::bankStatement},
    {"CCSTMTRS", ETag::cardStatement},
    {"INVSTMTRS", ETag::investmentStatement},
    {"BANKACCTFROM", ETag::bankFrom},
    {"CCACCTFROM", ETag::cardFrom},
    {"INVACCTFROM", ETag::investmentFrom},
    {"BANKTRANLIST", ETag::transactionList},
    {"INVTRANLIST", ETag::investmentList},
    {"STMTTRN", ETag::transaction},
    {"DTPOSTED", ETag::posted},
    {"TRNAMT", ETag::amount},
    {"CHECKNUM", ETag::checkNumber},
    {"REFNUM", ETag::refNumber},
    {"NAME", ETag::name},
    {"MEMO", ETag::memo},
    {"ACCTID", ETag::accountId},
    {"BANKID", ETag::bankId},
}};

ETag TagOf(std::string_view name)
{
    for (const auto& [known, tag] : kTags)
        if (CImportText::SameName(name, known))
            return tag;
    return ETag::other;
}

// The elements the reader takes, which hold a value and never others: one
// left empty in SGML is followed by a tag all the same.
bool IsElement(ETag tag)
{
    switch (tag) {
    case ETag::posted:
    case ETag::amount:
    case ETag::checkNumber:
    case ETag::refNumber:
    case ETag::name:
    case ETag::memo:
    case ETag::accountId:
    case ETag::bankId: return true;
    default: return false;
    }
}

bool IsAccountFrom(ETag tag)
{
    return tag == ETag::bankFrom || tag == ETag::cardFrom || tag == ETag::investmentFrom;
}

bool IsStatement(ETag tag)
{
    return tag == ETag::bankStatement || tag == ETag::cardStatement || tag == ETag::investmentStatement;
}

std::string_view TrimValue(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The value of name="..." in an XML declaration; nothing when it is not there.
std::optional<std::string_view> Attribute(std::string_view declaration, std::string_view name)
{
    const std::size_t at = declaration.find(name);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::size_t open = declaration.find_first_of("\"'", at + name.size());
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    return declaration.substr(open + 1, close - open - 1);
}

bool AnyNamed(std::string_view name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (CImportText::SameName(name, n))
            return true;
    return false;
}

} // namespace

// The walk over the tokens. OFX 1 leaves an element's end tag out: a tag
// followed by text is an element, one followed by another tag an aggregate,
// which must be closed; an end tag closes the open aggregate of its name and
// any left open within it.
class COfxStatement::CBuilder {
public:
    explicit CBuilder(COfxStatement& result) : m_result(result) {}

    void ReadHead(std::string_view text);
    void ReadBody(std::string_view text);

private:
    struct Open {
        ETag m_tag;
        std::string_view m_name;
        std::size_t m_nLine;
    };

    void Error(std::size_t line, std::string reason) { m_result.m_errors.emplace_back(line, std::move(reason)); }
    // The pending start tag, followed by another tag: an element left empty,
    // or an aggregate. False when the work is refused.
    bool SettlePending();
    bool Push(const COfxScanner::Token& start);
    void Close(std::string_view name, std::size_t line);
    void Pop();
    void OnElement(ETag tag, const Field& value);
    void Add(std::size_t line, bool investment);
    std::size_t CurrentStatement();

    COfxStatement& m_result;
    std::vector<Open> m_open;
    std::optional<COfxScanner::Token> m_pending; // a start tag not yet known as element or aggregate
    std::optional<std::size_t> m_nStatement;    // the statement whose aggregate is open
    std::optional<std::size_t> m_nTransaction;  // the transaction whose STMTTRN is open
    std::size_t m_nInvestmentLists = 0; // open INVTRANLIST aggregates
    std::size_t m_nAccountsFrom = 0;    // open BANKACCTFROM, CCACCTFROM or INVACCTFROM aggregates
    std::size_t m_nLastLine = 1;        // of the last token that is not blank
    bool m_bOfx = false;
};

void COfxStatement::CBuilder::ReadHead(std::string_view text)
{
    const std::size_t body = text.find('<');
    const std::string_view rest = text.substr(body == std::string_view::npos ? text.size() : body);
    const std::string_view opening = rest.substr(0, 5);
    if (CImportText::SameName(opening, "<?xml") || CImportText::SameName(opening, "<?OFX")) {
        // OFX 2 is XML, in UTF-8 unless its declaration names another encoding.
        const std::string_view declaration
            = CImportText::SameName(opening, "<?xml") ? rest.substr(0, rest.find("?>")) : std::string_view();
        const std::string_view encoding = Attribute(declaration, "encoding").value_or("UTF-8");
        if (AnyNamed(encoding, {"UTF-8", "US-ASCII", "USASCII"}))
            m_result.m_encoding = EEncoding::utf8;
        else if (AnyNamed(encoding, {"windows-1252", "cp1252", "ISO-8859-1", "latin1"}))
            m_result.m_encoding = EEncoding::windows1252;
        else
            Error(1, "The statement's encoding " + CImportText::Quoted(encoding) + " cannot be read.");
        return;
    }
    // OFX 1 names its encoding and character set in lines of KEY:VALUE before
    // the first tag; a file without them is taken as Windows-1252, as most are.
    std::optional<std::string_view> encoding;
    std::optional<std::string_view> charset;
    std::size_t encodingLine = 1;
    std::size_t charsetLine = 1;
    std::size_t line = 1;
    // Lines end in CR LF, LF or CR alone, as the scanner counts them.
    for (std::size_t at = 0; at < body && at < text.size(); ++line) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), std::min(body, text.size()));
        const std::string_view entry = text.substr(at, end - at);
        at = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = CImportText::Trim(entry.substr(0, colon));
        const std::string_view value = TrimValue(entry.substr(colon + 1));
        if (CImportText::SameName(key, "ENCODING")) {
            encoding = value;
            encodingLine = line;
        } else if (CImportText::SameName(key, "CHARSET")) {
            charset = value;
            charsetLine = line;
        }
    }
    if (encoding && AnyNamed(*encoding, {"UTF-8", "UNICODE"})) {
        m_result.m_encoding = EEncoding::utf8;
    } else if (encoding && !CImportText::SameName(*encoding, "USASCII")) {
        Error(encodingLine, "The statement's encoding " + CImportText::Quoted(*encoding) + " cannot be read.");
    } else if (charset && AnyNamed(*charset, {"UTF-8", "65001"})) {
        m_result.m_encoding = EEncoding::utf8;
    } else if (charset && !AnyNamed(*charset, {"1252", "NONE", "ISO-8859-1", "8859-1", "CP1252"})) {
        Error(charsetLine, "The statement's character set " + CImportText::Quoted(*charset) + " cannot be read.");
    }
}

void COfxStatement::CBuilder::ReadBody(std::string_view text)
{
    COfxScanner scanner(text);
    for (;;) {
        const COfxScanner::Token token = scanner.Next();
        if (token.m_kind != COfxScanner::EKind::finished
            && (token.m_kind != COfxScanner::EKind::text || !TrimValue(token.m_text).empty()))
            m_nLastLine = token.m_nLine;
        switch (token.m_kind) {
        case COfxScanner::EKind::start:
            if (!SettlePending())
                return;
            m_pending = token;
            break;
        case COfxScanner::EKind::empty: {
            if (!SettlePending())
                return;
            const ETag tag = TagOf(token.m_text);
            if (tag == ETag::other || IsElement(tag)) {
                OnElement(tag, {0, 0, false});
                break;
            }
            // An aggregate the reader knows, self-closed: opened, then closed,
            // so that a transaction left empty is refused, not lost.
            if (!Push(token))
                return;
            Close(token.m_text, token.m_nLine);
            break;
        }
        case COfxScanner::EKind::text:
        case COfxScanner::EKind::cdata: {
            const std::string_view value
                = token.m_kind == COfxScanner::EKind::text ? TrimValue(token.m_text) : token.m_text;
            if (m_pending && (!value.empty() || token.m_kind == COfxScanner::EKind::cdata)) {
                OnElement(TagOf(m_pending->m_text), {static_cast<std::size_t>(value.data() - m_result.m_text.data()),
                                                     value.size(), token.m_kind == COfxScanner::EKind::cdata});
                m_pending.reset();
            }
            break;
        }
        case COfxScanner::EKind::end:
            if (m_pending) {
                const ETag tag = TagOf(m_pending->m_text);
                if (tag != ETag::other && !IsElement(tag)) {
                    // An aggregate the reader knows, left empty: opened, then closed.
                    if (!Push(*m_pending))
                        return;
                    m_pending.reset();
                } else {
                    // An element without a value, closed or not.
                    const bool own = CImportText::SameName(m_pending->m_text, token.m_text);
                    OnElement(tag, {0, 0, false});
                    m_pending.reset();
                    if (own)
                        break;
                }
            }
            Close(token.m_text, token.m_nLine);
            break;
        case COfxScanner::EKind::cut:
            Error(token.m_nLine, "The statement is cut short: it ends within a tag.");
            return;
        case COfxScanner::EKind::finished:
            if (!SettlePending())
                return;
            for (const Transaction& transaction : m_result.m_transactions)
                if (!transaction.m_bClosed)
                    Error(transaction.m_nLine, "The transaction is not closed by </STMTTRN>.");
            if (!m_open.empty()) {
                // Name what a user would miss: the list or statement, not the transaction within it.
                std::string_view missing = m_open.back().m_name;
                for (auto open = m_open.rbegin(); open != m_open.rend(); ++open)
                    if (open->m_tag != ETag::transaction) {
                        missing = open->m_name;
                        break;
                    }
                Error(m_nLastLine, "The statement is cut short: it ends before </" + std::string(missing) + ">.");
            }
            if (!m_bOfx && !m_result.m_transactions.empty())
                Error(m_result.m_transactions.front().m_nLine, "The statement cannot be read as OFX.");
            return;
        }
    }
}

bool COfxStatement::CBuilder::SettlePending()
{
    if (!m_pending)
        return true;
    const COfxScanner::Token start = *m_pending;
    m_pending.reset();
    const ETag tag = TagOf(start.m_text);
    if (IsElement(tag)) {
        OnElement(tag, {0, 0, false});
        return true;
    }
    return Push(start);
}

bool COfxStatement::CBuilder::Push(const COfxScanner::Token& start)
{
    if (m_open.size() >= kMaxDepth) {
        Error(start.m_nLine, "The statement nests its aggregates deeper than " + std::to_string(kMaxDepth)
                                 + " levels; no bank's statement does.");
        return false;
    }
    const ETag tag = TagOf(start.m_text);
    const ETag parent = m_open.empty() ? ETag::other : m_open.back().m_tag;
    m_open.push_back({tag, start.m_text, start.m_nLine});
    if (tag == ETag::ofx)
        m_bOfx = true;
    if (IsStatement(tag)) {
        m_result.m_statements.emplace_back();
        m_nStatement = m_result.m_statements.size() - 1;
    }
    if (tag == ETag::investmentList)
        ++m_nInvestmentLists;
    if (IsAccountFrom(tag))
        ++m_nAccountsFrom;
    const bool transaction = parent == ETag::investmentList || (tag == ETag::transaction && m_nInvestmentLists == 0);
    if (transaction && m_result.m_transactions.size() == kMaxTransactions) {
        Error(start.m_nLine, "The statement holds more than 32,767 transactions, more than a ledger holds.");
        return false;
    }
    if (parent == ETag::investmentList) {
        // Buying, selling, income: each child of the list is a transaction.
        Add(start.m_nLine, true);
    } else if (tag == ETag::transaction && m_nInvestmentLists == 0) {
        // A STMTTRN within an investment list is part of the transaction its parent is.
        Add(start.m_nLine, false);
        m_nTransaction = m_result.m_transactions.size() - 1;
    }
    return true;
}

void COfxStatement::CBuilder::Close(std::string_view name, std::size_t line)
{
    std::size_t depth = m_open.size();
    while (depth > 0 && !CImportText::SameName(m_open[depth - 1].m_name, name))
        --depth;
    // An end tag of an element written after its value, or of nothing open: passed over.
    if (depth == 0)
        return;
    // OFX closes each aggregate with its own end tag, so one the reader
    // knows left open means the statement ended early and was sent on
    // (a transaction left open says so itself).
    for (std::size_t inner = m_open.size(); inner > depth; --inner) {
        const Open& open = m_open[inner - 1];
        if (open.m_tag != ETag::other && open.m_tag != ETag::transaction) {
            Error(line, "</" + std::string(open.m_name) + "> is missing before </" + std::string(name) + ">.");
            break;
        }
    }
    while (m_open.size() > depth)
        Pop();
    if (m_open.back().m_tag == ETag::transaction && m_nTransaction)
        m_result.m_transactions[*m_nTransaction].m_bClosed = true;
    Pop();
}

void COfxStatement::CBuilder::Pop()
{
    const ETag tag = m_open.back().m_tag;
    m_open.pop_back();
    if (tag == ETag::transaction)
        m_nTransaction.reset();
    else if (tag == ETag::investmentList)
        --m_nInvestmentLists;
    else if (IsAccountFrom(tag))
        --m_nAccountsFrom;
    else if (IsStatement(tag))
        m_nStatement.reset();
}

void COfxStatement::CBuilder::OnElement(ETag tag, const Field& value)
{
    if (m_open.empty())
        return;
    // At any depth within the account: an element left empty before ACCTID,
    // as a blank BRANCHID, is taken for an aggregate around it.
    if (m_nAccountsFrom > 0) {
        Statement& statement = m_result.m_statements[CurrentStatement()];
        if (tag == ETag::accountId)
            statement.m_accountId = value.In(m_result.m_text);
        else if (tag == ETag::bankId)
            statement.m_bankId = value.In(m_result.m_text);
        return;
    }
    if (!m_nTransaction)
        return;
    Transaction& transaction = m_result.m_transactions[*m_nTransaction];
    // At any depth within the transaction: no aggregate of it holds these
    // but PAYEE, whose NAME, a payee written out in full, stands in for one.
    Field* field = nullptr;
    switch (tag) {
    case ETag::posted: field = &transaction.m_posted; break;
    case ETag::amount: field = &transaction.m_amount; break;
    case ETag::checkNumber: field = &transaction.m_checkNumber; break;
    case ETag::refNumber: field = &transaction.m_refNumber; break;
    case ETag::name: field = &transaction.m_name; break;
    case ETag::memo: field = &transaction.m_memo; break;
    default: break;
    }
    // The first of a field counts, as the bank put it first.
    if (field && !field->IsPresent())
        *field = value;
}

void COfxStatement::CBuilder::Add(std::size_t line, bool investment)
{
    Transaction& t = m_result.m_transactions.emplace_back();
    t.m_nLine = static_cast<std::uint32_t>(line);
    t.m_nStatement = static_cast<std::uint32_t>(CurrentStatement());
    t.m_bInvestment = investment;
    t.m_bClosed = investment;
}

std::size_t COfxStatement::CBuilder::CurrentStatement()
{
    // A transaction or account outside any statement belongs to one without a name.
    if (!m_nStatement) {
        m_result.m_statements.emplace_back();
        m_nStatement = m_result.m_statements.size() - 1;
    }
    return *m_nStatement;
}

COfxStatement COfxStatement::Read(std::string_view text)
{
    COfxStatement result;
    if (text.size() > kMaxSize) {
        result.m_errors.emplace_back(1, "The statement is larger than " + std::to_string(kMaxSize >> 20)
                                            + " MiB; no bank's statement is.");
        return result;
    }
    const bool marked = text.starts_with("\xEF\xBB\xBF");
    if (marked)
        text.remove_prefix(3);
    result.m_text = text;
    // Room for as many transactions as the text could hold, untouched where unused.
    result.m_transactions.reserve(CImportText::EntriesToReserve(text, 40));
    CBuilder builder(result);
    builder.ReadHead(text);
    // Only a program that writes UTF-8 marks its text so; the header it
    // wrote may well be copied from a bank's.
    if (marked)
        result.m_encoding = EEncoding::utf8;
    if (result.m_errors.empty())
        builder.ReadBody(text);
    return result;
}
