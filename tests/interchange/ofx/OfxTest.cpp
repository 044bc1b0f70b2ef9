/*
 * Builds OFX statements as text, in the SGML of OFX 1 and the XML of OFX 2, and checks what the
 * reader makes of them: entries, or a refusal's reason and line. Statement writes a whole file
 * from Txn rows, tests cut, insert or replace pieces of it, and LineOf works out the line a
 * message should name. The OfxReader tests read in process and compare batches as the one string
 * Describe gives, while the CliOfx tests run the tool on statements saved to disk. Expected line
 * numbers rest on Statement giving a transaction one line.
 */
#include "interchange/ofx/COfxReader.h"
#include "tests/interchange/InterchangeFixture.h"
#include "tests/support/CTempHome.h"
#include "tests/tools/cli/CliLedgerFixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Statements made up for these tests, in the two syntaxes banks use.
const std::string kSgmlHead = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
                              "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n";
const std::string kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                             "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n";

// One element: closed in XML, left open in SGML as banks write it.
std::string E(bool xml, const char* tag, const std::string& value)
{
    // Without an end tag, an SGML value runs on until the next tag or line end. The value goes in
    // unescaped, so an ampersand or an angle bracket in it reaches the reader as it stands.
    return std::string("<") + tag + ">" + value + (xml ? std::string("</") + tag + ">" : "");
}

// One transaction as a test gives it. Only amount may be null, which leaves TRNAMT out, while an
// empty string writes the element with no value. The other fields are read without a null check,
// so a field that is not wanted must be an empty string. The row does not own its texts, which
// must live until Statement has returned.
struct Txn {
    const char* type;
    const char* posted;
    const char* amount;
    const char* checknum; // empty: none
    const char* refnum;
    const char* name;
    const char* memo;
};

std::string Statement(bool xml, bool card, const std::vector<std::pair<const char*, std::vector<Txn>>>& accounts,
                      const char* intuBid = nullptr)
{
    std::string text = xml ? kXmlHead : kSgmlHead;
    text += "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS>" + E(xml, "CODE", "0") + E(xml, "SEVERITY", "INFO") + "</STATUS>"
        + E(xml, "DTSERVER", "20250110120000") + E(xml, "LANGUAGE", "ENG")
        + (intuBid ? E(xml, "INTU.BID", intuBid) : "") + "</SONRS></SIGNONMSGSRSV1>\n";
    text += card ? "<CREDITCARDMSGSRSV1>\n" : "<BANKMSGSRSV1>\n";
    for (const auto& [account, transactions] : accounts) {
        text += std::string(card ? "<CCSTMTTRNRS>" : "<STMTTRNRS>") + E(xml, "TRNUID", "1") + "<STATUS>"
            + E(xml, "CODE", "0") + E(xml, "SEVERITY", "INFO") + "</STATUS>\n";
        text += std::string(card ? "<CCSTMTRS>" : "<STMTRS>") + E(xml, "CURDEF", "USD");
        text += card ? "<CCACCTFROM>" + E(xml, "ACCTID", account) + "</CCACCTFROM>\n"
                     : "<BANKACCTFROM>" + E(xml, "BANKID", "121000248") + E(xml, "ACCTID", account)
                           + E(xml, "ACCTTYPE", "CHECKING") + "</BANKACCTFROM>\n";
        text += "<BANKTRANLIST>" + E(xml, "DTSTART", "20250101") + E(xml, "DTEND", "20250110") + "\n";
        // Starts again in each account; the account's number in front keeps the FITIDs apart, as
        // 45671 and 45672 for account 4567 and 89101 for account 8910.
        int fitid = 0;
        for (const Txn& t : transactions) {
            text += "<STMTTRN>" + E(xml, "TRNTYPE", t.type) + E(xml, "DTPOSTED", t.posted)
                + (t.amount ? E(xml, "TRNAMT", t.amount) : "") + E(xml, "FITID", std::string(account) + std::to_string(++fitid));
            // An empty field is left out, not written as an empty element. Tests that insert their
            // own NAME, MEMO or CHECKNUM before the transaction's end tag rely on this, as the
            // transaction then holds no second one.
            if (*t.checknum)
                text += E(xml, "CHECKNUM", t.checknum);
            if (*t.refnum)
                text += E(xml, "REFNUM", t.refnum);
            if (*t.name)
                text += E(xml, "NAME", t.name);
            if (*t.memo)
                text += E(xml, "MEMO", t.memo);
            text += "</STMTTRN>\n";
        }
        text += "</BANKTRANLIST><LEDGERBAL>" + E(xml, "BALAMT", "0") + E(xml, "DTASOF", "20250110") + "</LEDGERBAL>";
        text += std::string(card ? "</CCSTMTRS></CCSTMTTRNRS>\n" : "</STMTRS></STMTTRNRS>\n");
    }
    text += card ? "</CREDITCARDMSGSRSV1>\n</OFX>\n" : "</BANKMSGSRSV1>\n</OFX>\n";
    return text;
}

// A bank's statement with a card's beside it, as one download gives both.
std::string Combined(bool xml, const std::vector<std::pair<const char*, std::vector<Txn>>>& bank,
                     const std::vector<std::pair<const char*, std::vector<Txn>>>& cards)
{
    std::string text = Statement(xml, false, bank);
    const std::string card = Statement(xml, true, cards);
    // Only the card's message set is taken, from its start tag up to the end tag of OFX. Its
    // header and sign-on stay behind, since the bank's text already has them, and the set goes in
    // before the bank's own OFX end tag, so that one OFX element holds both.
    const std::size_t from = card.find("<CREDITCARDMSGSRSV1>");
    const std::size_t to = card.find("</OFX>");
    return text.insert(text.find("</OFX>"), card.substr(from, to - from));
}

// The line a text's first occurrence of what stands on.
std::size_t LineOf(const std::string& text, const std::string& what, std::size_t nth = 1)
{
    // Each further search starts one character past the last hit. The text must hold the wanted
    // string at least nth times, as the position of a failed search lies outside the text. Only
    // line feeds are counted, so a text with CR line ends must be measured before its line ends
    // are changed.
    std::size_t at = 0;
    for (std::size_t k = 0; k < nth; ++k)
        at = text.find(what, k == 0 ? 0 : at + 1);
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

// The rows differ in what they ask of the reader. CHECKNUM gives the entry's code, and REFNUM
// gives it where there is no CHECKNUM; a memo equal to the name is not repeated. The last two
// times would fall on 4 and 6 January if moved to UTC, but both entries keep the bank's own day,
// the 5th. The amount -0.00 is zero, yet its minus sign still makes it a debit.
const std::vector<Txn> kChecking = {
    {"CHECK", "20250103", "-45.00", "1001", "", "Landlord", "January"},
    {"DEBIT", "20250104120000.000[-5:EST]", "-3.5", "", "R-77", "Coffee", ""},
    {"CREDIT", "20250105000000[+1:CET]", "1500.00", "", "", "Payroll", "Payroll"},
    {"DEBIT", "20250105233000[-8:PST]", "-0.00", "", "", "", "Fee"},
};
const std::vector<Txn> kCard = {{"DEBIT", "20250106", "-12.00", "", "", "Books", ""}};
const std::vector<Txn> kOtherCard = {{"DEBIT", "20250107", "-7.25", "", "", "Fuel", ""}};
// The rows above as Describe gives them: code, text, date, amount in hundredths, and D or C for
// debit or credit. So -45.00 becomes 4500 and D, -3.5 becomes 350 and D, and 1500.00 becomes
// 150000 and C.
const char* const kCheckingRead = "1001|Landlord - January|2025-1-3|4500|D;R-77|Coffee|2025-1-4|350|D;"
                                  "|Payroll|2025-1-5|150000|C;|Fee|2025-1-5|0|D;";

class OfxReader : public ::testing::Test {
protected:
    // Reads into a new batch on each call, so that entries and errors of one read cannot show up
    // in the next.
    CImportBatch Read(const std::string& text, const CImportOptions& options = {})
    {
        CImportBatch batch("$");
        COfxReader::Read(text, batch, options);
        return batch;
    }
};

} // namespace

TEST_F(OfxReader, ReadsStatementsOfEachVersion)
{
    // All three texts hold the same transactions, so one expected string shows that neither the
    // syntax nor the INTU.BID element changes what is read.
    const std::pair<const char*, std::string> cases[] = {
        {"OFX 1 bank", Statement(false, false, {{"4567", kChecking}})},
        {"OFX 2 bank", Statement(true, false, {{"4567", kChecking}})},
        {"QFX bank", Statement(false, false, {{"4567", kChecking}}, "10898")},
    };
    for (const auto& [name, text] : cases) {
        CImportBatch batch = Read(text);
        // GoogleTest evaluates the streamed message only when the assertion fails, so the first
        // error is looked up only for a batch that is not good.
        ASSERT_TRUE(batch.IsGood()) << name << ": " << batch.Errors()[0];
        EXPECT_EQ(Describe(batch), kCheckingRead) << name;
    }
    for (bool xml : {false, true}) {
        // An OFX 1 file is in its CHARSET, an OFX 2 file in UTF-8.
        const std::vector<Txn> card = {{"DEBIT", "20250107", "-19.99", "", "", xml ? "Caf\xC3\xA9 Bon" : "Caf\xE9 Bon", "card 1234"},
                                       {"CREDIT", "20250108", "5", "", "", "Return", ""}};
        CImportBatch batch = Read(Statement(xml, true, {{"4111", card}}));
        ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
        // The accented letter is one byte in the SGML file and two in the XML file, and both must
        // end up as the single byte E9 of Windows-1252. The amount 5, written without decimals, is
        // 500 hundredths.
        EXPECT_EQ(Describe(batch), "|Caf\xE9 Bon - card 1234|2025-1-7|1999|D;|Return|2025-1-8|500|C;") << xml;
    }
}

TEST_F(OfxReader, TakesOneAccountOfSeveralWhenItIsChosen)
{
    const std::vector<Txn> savings = {{"INT", "20250109", "0.12", "", "", "Interest", ""}};
    const std::string text = Statement(true, false, {{"4567", kChecking}, {"8910", savings}});
    EXPECT_EQ(Read(text).Errors(), std::vector<std::string>{"Line 1: The statement holds the transactions of several "
                                                            "accounts: \"4567\", \"8910\". Choose one "
                                                            "with --account ACCTID."});
    CImportOptions options;
    options.m_strAccount = "8910";
    CImportBatch batch = Read(text, options);
    ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
    EXPECT_EQ(Describe(batch), "|Interest|2025-1-9|12|C;");
    options.m_strAccount = "1";
    EXPECT_EQ(Read(text, options).Errors(),
              std::vector<std::string>{"Line 1: The statement holds no transactions of the account \"1\"; it holds "
                                       "those of \"4567\", \"8910\"."});
    // An account can also be named with its bank's number in front. The two blanks between them
    // show that the width of the gap does not matter.
    options.m_strAccount = "121000248  4567";
    CImportBatch checking = Read(text, options);
    EXPECT_EQ(Describe(checking), kCheckingRead);
    // An element left empty before ACCTID hid both accounts, whose
    // transactions then came in together as those of one.
    std::string branch = Statement(false, false, {{"4567", kChecking}, {"8910", savings}});
    // The step of 20 passes the 12 characters just inserted and the 8 of the ACCTID tag they
    // pushed along. A smaller step than 13 would find the same tag again and never end.
    for (std::size_t at = branch.find("<ACCTID>"); at != std::string::npos; at = branch.find("<ACCTID>", at + 20))
        branch.insert(at, "<BRANCHID>\r\n");
    EXPECT_EQ(Read(branch).Errors(), Read(text).Errors());
    options.m_strAccount = "8910";
    EXPECT_EQ(Describe(Read(branch, options)), "|Interest|2025-1-9|12|C;");
}

TEST_F(OfxReader, NamesTheLineOfEachBadTransaction)
{
    // Three of the four rows are wrong, and one read must report them all. The second is good, so
    // the expected lines skip first + 1. The third amount is 2147483648 hundredths, one more than
    // a signed 32-bit integer holds, and the last date is 31 February.
    const std::vector<Txn> bad = {{"DEBIT", "20250103", "-1.005", "", "", "a", ""},
                                  {"DEBIT", "20250104", "-1.00", "", "", "b", ""},
                                  {"CREDIT", "20250105", "21474836.48", "", "", "c", ""},
                                  {"CREDIT", "20250231", "1", "", "", "d", ""}};
    for (bool xml : {false, true}) {
        const std::string text = Statement(xml, false, {{"4567", bad}});
        const std::size_t first = static_cast<std::size_t>(std::count(text.begin(), text.begin() + text.find("<STMTTRN>"), '\n')) + 1;
        EXPECT_EQ(Read(text).Errors(),
                  (std::vector<std::string>{
                      "Line " + std::to_string(first) + ": TRNAMT -1.005 has more than two decimals.",
                      "Line " + std::to_string(first + 2) + ": TRNAMT 21474836.48 is too large for an amount.",
                      "Line " + std::to_string(first + 3) + ": The date (DTPOSTED) is not a date of the form YYYYMMDD."}))
            << xml;
    }
    // A transaction left empty is one all the same, closed or self-closed.
    for (const char* left : {"<STMTTRN></STMTTRN>", "<STMTTRN/>"}) {
        // The empty transaction goes right before the first real one and shares its line. The
        // self-closed form exists only in XML, so only that syntax is tried.
        std::string empty = Statement(true, false, {{"4567", kChecking}});
        empty.insert(empty.find("<STMTTRN>"), left);
        EXPECT_EQ(Read(empty).Errors(), std::vector<std::string>{"Line " + std::to_string(LineOf(empty, left))
                                                                 + ": The transaction has no date (DTPOSTED)."})
            << left;
    }
    EXPECT_EQ(Read("not a statement\n").Errors(),
              std::vector<std::string>{"Line 1: The file holds no OFX statement transactions (STMTTRN)."});
}

// The bank's day stands first; what follows it must be a time and zone as
// OFX writes them, or the date is not one a bank wrote.
TEST_F(OfxReader, TakesTheDayOfEachFormOfDtpostedAndRefusesOthers)
{
    // Whatever time or zone follows, all of these must read as 3 January 2025. They cover a
    // missing seconds part, a fraction, a zone with and without a name, a zone straight after the
    // day, and a leap second (235960).
    const char* const good[] = {"20250103", "202501031200", "20250103120000", "20250103120000.123",
                                "20250103120000.000[-5:EST]", "20250103235959[+5.30:IST]", "20250103000000[0:GMT]",
                                "20250103120000[-5]", "20250103[-8:PST]", "20250103235960",
                                "20250103120000 [-5:EST]", "20250103120000[GMT]"};
    // These fail for one small reason apiece, among them an hour without minutes, minute 60, a
    // point with no fraction after it, a zone not closed or closed twice, dashes in the day, and
    // month 13.
    const char* const bad[] = {"20250103XYZ", "20250103T1200", "2025010312", "20250103246000", "20250103126000",
                               "20250103120000.", "20250103120000[-5:EST", "20250103120000[-5:EST]x",
                               "20250103120000[-5]]", "2025-01-03", "20251301"};
    for (bool xml : {false, true}) {
        for (const char* posted : good) {
            const CImportBatch batch = Read(Statement(xml, false, {{"4567", {{"DEBIT", posted, "-1", "", "", "x", ""}}}}));
            // A refused date puts its reason where the entry would stand, so a failure prints why
            // the reader turned it down.
            EXPECT_EQ(batch.IsGood() ? Describe(batch) : batch.Errors().at(0), "|x|2025-1-3|100|D;") << xml << posted;
        }
        for (const char* posted : bad) {
            const std::string text = Statement(xml, false, {{"4567", {{"DEBIT", posted, "-1", "", "", "x", ""}}}});
            EXPECT_EQ(Read(text).Errors(), std::vector<std::string>{"Line " + std::to_string(LineOf(text, "<STMTTRN>"))
                                                                    + ": The date (DTPOSTED) is not a date of the "
                                                                      "form YYYYMMDD."})
                << xml << posted;
        }
    }
}

namespace {

class CliOfx : public CliLedgerFixture {};

} // namespace

// Through the tool: the output says only what was imported, and the
// statement is taken whole or not at all, its duplicates passed over.
TEST_F(CliOfx, ImportsAStatementAndKeepsTheOutputClean)
{
    // The ledger starts with the entry that the first row of kChecking turns into, with the same
    // code, text, date and amount. One of the four transactions is therefore a duplicate, three
    // are added, and the ledger ends with four.
    const auto ledger = SaveLedger("a.fvn", {MakeItem(ADate(2025, 1, 3), 4500, true, "1001", "Landlord - January")});
    const auto statement = WriteText("in.ofx", Statement(false, false, {{"4567", kChecking}}));
    CliRun run = RunCli("import " + Quote(ledger) + " --ofx " + Quote(statement) + " --skip-duplicates");
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, not searched, so a single extra line from the reader or from
    // libofx would fail the test.
    EXPECT_EQ(run.out, "Imported 3 entries and passed over 1 the ledger already held; the ledger holds 4.\n");
    const std::string before = ReadFile(ledger);
    // A date of only a year makes the one transaction bad. The ledger's bytes, kept beforehand,
    // must be the same after the refused import.
    const auto broken = WriteText("bad.ofx", Statement(false, false, {{"4567", {{"DEBIT", "2025", "-1", "", "", "", ""}}}}));
    run = RunCli("import " + Quote(ledger) + " --ofx " + Quote(broken));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Line 17: The date (DTPOSTED) is not a date of the form YYYYMMDD.\nNothing was imported; "
                           + ledger.string() + " is unchanged.\n");
    EXPECT_EQ(ReadFile(ledger), before);
}

// The statement is read once, in memory: nothing of it is written anywhere,
// so nothing is left behind when the import is killed.
TEST_F(CliOfx, LeavesNothingInTheTemporaryFolder)
{
    const auto statement = WriteText("in.ofx", Statement(false, false, {{"4567", kChecking}}));
    const auto temporary = Path("tmp");
    // The folder is made empty and named in TMPDIR before the tool starts, so a temporary file
    // that follows the variable and stays behind would be found here.
    std::filesystem::create_directory(temporary);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    const CliRun run = RunCli("import " + Quote(Path("a.fvn")) + " --ofx " + Quote(statement));
    ::unsetenv("TMPDIR");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

// A card's ACCTID was listed with a blank the bank never wrote, so a
// combined download could not be imported at all: the names listed are
// those a user types.
TEST_F(OfxReader, ChoosesACardBesideABankAccountOrAnotherCard)
{
    for (bool xml : {false, true}) {
        const std::string combined = Combined(xml, {{"4567", kChecking}}, {{"4111000011112222", kCard}});
        EXPECT_EQ(Read(combined).Errors(),
                  std::vector<std::string>{"Line 1: The statement holds the transactions of several accounts: \"4567\", "
                                           "\"4111000011112222\". Choose one with --account ACCTID."})
            << xml;
        const std::string cards = Statement(xml, true, {{"4111000011112222", kCard}, {"5500000000000004", kOtherCard}});
        // The rows refer to the two statements without copying them, so both texts must outlive
        // the table. Blanks around an account are ignored, and a bank account may have its bank's
        // number in front.
        const struct {
            const std::string& text;
            const char* account;
            const char* read;
        } cases[] = {
            {combined, "4111000011112222", "|Books|2025-1-6|1200|D;"},
            {combined, "  4111000011112222 ", "|Books|2025-1-6|1200|D;"},
            {combined, "4567", kCheckingRead},
            {combined, "121000248 4567", kCheckingRead},
            {cards, "4111000011112222", "|Books|2025-1-6|1200|D;"},
            {cards, "5500000000000004", "|Fuel|2025-1-7|725|D;"},
        };
        for (const auto& c : cases) {
            CImportOptions options;
            options.m_strAccount = c.account;
            CImportBatch batch = Read(c.text, options);
            ASSERT_TRUE(batch.IsGood()) << xml << c.account << ": " << batch.Errors()[0];
            EXPECT_EQ(Describe(batch), c.read) << xml << c.account;
        }
        CImportOptions options;
        // Two card numbers with a blank between them look like a bank's number and an account, but
        // a card has no BANKID to match the first. The name is looked for as a whole and not
        // found, so neither card is taken.
        options.m_strAccount = "4111000011112222 5500000000000004";
        EXPECT_EQ(Read(cards, options).Errors(),
                  std::vector<std::string>{"Line 1: The statement holds no transactions of the account "
                                           "\"4111000011112222 5500000000000004\"; it holds those of "
                                           "\"4111000011112222\", \"5500000000000004\"."});
    }
}

// An amount that is no number was taken as one (12.3.4 as 12.30, abc as 0).
TEST_F(OfxReader, RefusesEveryAmountThatIsNoNumber)
{
    // The limit is 2147483647 hundredths for either sign: -21474836.47 is read, while -21474836.48
    // is refused although a signed 32-bit integer could hold it. The row of twenty nines is beyond
    // 64 bits as well, so it must be caught before it can wrap round to a smaller number. A third
    // decimal is refused unless it is zero, as -1.005 and 3.1000 show.
    const struct {
        const char* amount; // nullptr: no TRNAMT at all
        const char* outcome; // the entry read, or the reason given
    } cases[] = {
        {"12.3.4", "TRNAMT \"12.3.4\" is not a number."},
        {"abc", "TRNAMT \"abc\" is not a number."},
        {"-", "TRNAMT \"-\" is not a number."},
        {"+", "TRNAMT \"+\" is not a number."},
        {"1,234.56", "TRNAMT \"1,234.56\" is not a number."},
        {"12 34", "TRNAMT \"12 34\" is not a number."},
        {"1e3", "TRNAMT \"1e3\" is not a number."},
        {"--5", "TRNAMT \"--5\" is not a number."},
        {"", "The transaction has no amount (TRNAMT)."},
        {nullptr, "The transaction has no amount (TRNAMT)."},
        {"-1.005", "TRNAMT -1.005 has more than two decimals."},
        {"99999999999999999999", "TRNAMT 99999999999999999999 is too large for an amount."},
        {"-21474836.48", "TRNAMT -21474836.48 is too large for an amount."},
        // What OFX does allow: a comma for the decimal point, a plus sign, zeros after two decimals.
        {"-12,50", "|x|2025-1-3|1250|D;"},
        {"+.5", "|x|2025-1-3|50|C;"},
        {"7.", "|x|2025-1-3|700|C;"},
        {"-21474836.47", "|x|2025-1-3|2147483647|D;"},
        {"3.1000", "|x|2025-1-3|310|C;"},
    };
    for (bool xml : {false, true})
        for (const auto& c : cases) {
            const std::string text = Statement(xml, false, {{"4567", {{"DEBIT", "20250103", c.amount, "", "", "x", ""}}}});
            const CImportBatch batch = Read(text);
            const std::string outcome = batch.IsGood() ? Describe(batch) : batch.Errors().at(0);
            const std::string line = "Line " + std::to_string(LineOf(text, "<STMTTRN>")) + ": ";
            // An outcome that starts with a bar is an entry and is compared as it stands. Any
            // other is a reason, which gets the transaction's line in front.
            EXPECT_EQ(outcome, std::string(c.outcome).starts_with("|") ? c.outcome : line + c.outcome)
                << xml << " " << (c.amount ? c.amount : "(none)");
        }
}

// A download that stopped was imported in part, its last transaction
// without its payee: every cut before </OFX> is refused.
TEST_F(OfxReader, RefusesAStatementCutAnywhere)
{
    for (bool xml : {false, true}) {
        const std::string text = Statement(xml, false, {{"4567", kChecking}});
        // Six is the length of the OFX end tag, so the shortest text accepted ends with its
        // closing bracket. The line break after it is not needed.
        const std::size_t whole = text.find("</OFX>") + 6;
        for (std::size_t cut = 0; cut < whole; ++cut)
            EXPECT_FALSE(Read(text.substr(0, cut)).IsGood()) << xml << " cut at " << cut << ": " << text.substr(0, cut);
        EXPECT_TRUE(Read(text.substr(0, whole)).IsGood()) << xml;
    }
    // What the messages name, for a cut within the last transaction and after it.
    const std::string text = Statement(false, false, {{"4567", kChecking}});
    // The fourth transaction is the last one in kChecking. A cut inside it gives two messages, one
    // for the open transaction and one for the list that never ends.
    const std::size_t last = LineOf(text, "<STMTTRN>", 4);
    EXPECT_EQ(Read(text.substr(0, text.find("<MEMO>Fee"))).Errors(),
              (std::vector<std::string>{"Line " + std::to_string(last) + ": The transaction is not closed by </STMTTRN>.",
                                        "Line " + std::to_string(last) + ": The statement is cut short: it ends before "
                                                                         "</BANKTRANLIST>."}));
    // Here the last transaction is closed, so only the cut itself is reported. The line named is
    // still that transaction's, although the text runs on past its line break.
    EXPECT_EQ(Read(text.substr(0, text.find("</BANKTRANLIST>"))).Errors(),
              std::vector<std::string>{"Line " + std::to_string(last) + ": The statement is cut short: it ends before "
                                                                        "</BANKTRANLIST>."});
    EXPECT_EQ(Read(text.substr(0, text.find("</OFX>") + 3)).Errors(),
              std::vector<std::string>{"Line " + std::to_string(LineOf(text, "</OFX>"))
                                       + ": The statement is cut short: it ends within a tag."});
    // An aggregate closed by the end tag of one around it: the statement
    // ended early, and what follows is no part of it.
    const struct {
        // The insert goes in right behind the first place where after is found, and then the first
        // match of erase is taken out. The first row ends OFX after one transaction while the rest
        // of the file still follows; the second removes an end tag and inserts nothing.
        const char* after;
        const char* insert;
        const char* erase;
        const char* reason;
    } early[] = {
        {"</STMTTRN>\n", "</OFX>\n", "", "</BANKTRANLIST> is missing before </OFX>."},
        {"</STMTRS>", "", "</STMTRS>", "</STMTRS> is missing before </STMTTRNRS>."},
    };
    for (const auto& e : early) {
        std::string ended = text;
        const std::size_t at = ended.find(e.after) + std::strlen(e.after);
        ended.insert(at, e.insert);
        if (*e.erase)
            ended.erase(ended.find(e.erase), std::strlen(e.erase));
        CImportOptions options;
        options.m_strAccount = "4567";
        // A reason names the missing tag first and then the one that came too early, so the last
        // end tag in it is the one to find. It still has the sentence's full stop, which is cut
        // off before the search. The refusal must come even though the account has been chosen.
        const std::string endTag = std::string(e.reason).substr(std::string(e.reason).rfind("</"));
        EXPECT_EQ(Read(ended, options).Errors(),
                  std::vector<std::string>{"Line " + std::to_string(LineOf(ended, endTag.substr(0, endTag.size() - 1)))
                                           + ": " + e.reason})
            << e.reason;
    }
    // A transaction left open within a whole statement.
    std::string open = text;
    // Ten characters are the whole end tag of the first transaction. The next one then starts
    // inside it, and the message must name the line where the open one began.
    open.erase(open.find("</STMTTRN>"), 10);
    EXPECT_EQ(Read(open).Errors(),
              std::vector<std::string>{"Line " + std::to_string(LineOf(open, "<STMTTRN>"))
                                       + ": The transaction is not closed by </STMTTRN>."});
}

// Text the header does not allow was dropped or guessed; a NUL cut a name.
TEST_F(OfxReader, TakesTextOnlyInTheEncodingTheHeaderNames)
{
    // It has as many lines as kSgmlHead, so swapping the two leaves the line numbers of the
    // transactions unchanged.
    const std::string utf8Head = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:UTF-8\r\n"
                                 "CHARSET:NONE\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n";
    const struct {
        bool xml;
        bool utf8Header; // SGML only: ENCODING:UTF-8 rather than USASCII and CHARSET:1252
        // A std::string and not a pointer, because two of the names hold a NUL. Those are built
        // with their length, 9 for five letters, the NUL and three letters, as a plain literal
        // would end after the fifth.
        std::string name;
        const char* outcome; // the memo read, or the reason given
    } cases[] = {
        {false, true, "Caf\xC3\xA9 M\xC3\xBCller - K\xC3\xB6ln", "Caf\xE9 M\xFCller - K\xF6ln"},
        {false, true, "Caf\xE9 M\xFCller - K\xF6ln", "NAME is not UTF-8 text."},
        {true, false, "Caf\xE9 M\xFCller", "NAME is not UTF-8 text."},
        {true, false, "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},
        {false, false, "Caf\xE9 M\xFCller", "Caf\xE9 M\xFCller"},
        {false, false, std::string("Shell\0Oil", 9), "NAME holds a NUL character."},
        {true, false, std::string("Shell\0Oil", 9), "NAME holds a NUL character."},
        {false, false, "AT&amp;T &lt;net&gt; &#233;&#xE9; AT&T", "AT&T <net> \xE9\xE9 AT&T"},
        {true, false, "<![CDATA[Fish & <Chips>]]>", "Fish & <Chips>"},
    };
    for (const auto& c : cases) {
        std::string text = Statement(c.xml, false, {{"4567", {{"DEBIT", "20250103", "-1", "", "", "", ""}}}});
        // The NAME goes in as the transaction's only text. The CDATA name is left without an end
        // tag even in the XML statement and must be read all the same.
        text.insert(text.find("</STMTTRN>"), (c.xml && !c.name.starts_with("<!") ? "<NAME>" + c.name + "</NAME>" : "<NAME>" + c.name));
        if (c.utf8Header)
            text.replace(0, kSgmlHead.size(), utf8Head);
        const CImportBatch batch = Read(text);
        // A reason ends with a full stop and none of the names do, which tells the two kinds of
        // outcome apart.
        const std::string expected = std::string(c.outcome).ends_with(".")
                                         ? "Line " + std::to_string(LineOf(text, "<STMTTRN>")) + ": " + c.outcome
                                         : "|" + std::string(c.outcome) + "|2025-1-3|100|D;";
        EXPECT_EQ(batch.IsGood() ? Describe(batch) : batch.Errors().at(0), expected) << c.xml << " " << c.name;
    }
    // An OFX 2 file that leaves the XML declaration out is UTF-8 all the same.
    std::string undeclared = Statement(true, false, {{"4567", {{"DEBIT", "20250103", "-1", "", "", "Caf\xC3\xA9", ""}}}});
    undeclared.erase(0, undeclared.find("<?OFX"));
    EXPECT_EQ(Describe(Read(undeclared)), "|Caf\xE9|2025-1-3|100|D;");
    // Lines ended by CR alone, as old Mac software writes them: the header
    // was one line, its ENCODING unseen, and UTF-8 taken for Windows-1252.
    std::string cr = Statement(false, false, {{"4567", {{"DEBIT", "20250103", "-1", "", "", "Caf\xC3\xA9", ""}}}});
    cr.replace(0, kSgmlHead.size(), utf8Head);
    // The line has to be worked out now, while the text still has line feeds to count. The message
    // read from the CR text must name the same line.
    const std::string line = std::to_string(LineOf(cr, "<STMTTRN>"));
    // The old CRs go first. Were the line feeds turned into CRs beside them, each line end would
    // become two and the line numbers would double.
    std::erase(cr, '\r');
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    EXPECT_EQ(Describe(Read(cr)), "|Caf\xE9|2025-1-3|100|D;");
    cr.replace(cr.find("20250103"), 8, "2025");
    EXPECT_EQ(Read(cr).Errors(),
              std::vector<std::string>{"Line " + line + ": The date (DTPOSTED) is not a date of the form YYYYMMDD."});
    // A byte order mark says UTF-8 whatever the header copied from another
    // statement says: the text was taken as Windows-1252.
    for (const auto& [name, read] : {std::pair<std::string, std::string>{"Caf\xC3\xA9", "|Caf\xE9|2025-1-3|100|D;"},
                                     {"Caf\xE9", "Line 17: NAME is not UTF-8 text."}}) {
        const std::string marked
            = "\xEF\xBB\xBF" + Statement(false, false, {{"4567", {{"DEBIT", "20250103", "-1", "", "", name.c_str(), ""}}}});
        const CImportBatch batch = Read(marked);
        EXPECT_EQ(batch.IsGood() ? Describe(batch) : batch.Errors().at(0), read) << name;
    }
    std::string unknown = Statement(false, false, {{"4567", kChecking}});
    unknown.replace(unknown.find("CHARSET:1252"), 12, "CHARSET:437");
    EXPECT_EQ(Read(unknown).Errors(),
              std::vector<std::string>{"Line 6: The statement's character set \"437\" cannot be read."});
}

// SGML leaves an element's end tag out, so an element left empty is followed
// by the next tag: what comes after it is still the transaction's.
TEST_F(OfxReader, TakesTheFieldsAfterAnElementLeftEmpty)
{
    // The inserted fields and the text they should give. A name inside PAYEE counts as the
    // transaction's name, but the address beside it is left out. The account inside BANKACCTTO is
    // the other side of a transfer and must not be taken for the statement's own.
    const std::pair<const char*, const char*> cases[] = {
        {"<NAME>\r\n<MEMO>fuel\r\n", "|fuel|2025-1-3|100|D;"},
        {"<CHECKNUM>\r\n<NAME>Shell\r\n<MEMO>\r\n", "|Shell|2025-1-3|100|D;"},
        {"<SIC>\r\n<NAME>Shell\r\n<MEMO>fuel\r\n", "|Shell - fuel|2025-1-3|100|D;"},
        {"<PAYEE><NAME>Shell Oil<ADDR1>1 Main St</PAYEE><MEMO>fuel", "|Shell Oil - fuel|2025-1-3|100|D;"},
        {"<BANKACCTTO><BANKID>1<ACCTID>99<ACCTTYPE>SAVINGS</BANKACCTTO><NAME>Transfer", "|Transfer|2025-1-3|100|D;"},
        // A < that starts no tag is text in SGML; taken for a tag, it hid the MEMO after it.
        {"<NAME>Fish < Chips 1<2 <\r\n<MEMO>fuel\r\n", "|Fish < Chips 1<2 < - fuel|2025-1-3|100|D;"},
    };
    for (const auto& [fields, read] : cases) {
        std::string text = Statement(false, false, {{"4567", {{"DEBIT", "20250103", "-1", "", "", "", ""}}}});
        text.insert(text.find("</STMTTRN>"), fields);
        const CImportBatch batch = Read(text);
        EXPECT_EQ(batch.IsGood() ? Describe(batch) : batch.Errors().at(0), read) << fields;
    }
}

// No bank sends these; an SGML parser took minutes over them.
TEST_F(OfxReader, RefusesWorkNoStatementNeeds)
{
    std::string deep = Statement(false, false, {{"4567", kChecking}});
    std::string nest;
    for (int i = 0; i < 16000; ++i)
        nest += "<X>";
    // All the tags stand on one line, so the line expected does not depend on which of them passes
    // the bound of 64 levels.
    deep.insert(deep.find("<STMTTRN>"), nest);
    EXPECT_EQ(Read(deep).Errors(), std::vector<std::string>{"Line " + std::to_string(LineOf(deep, "<X>"))
                                                            + ": The statement nests its aggregates deeper than 64 "
                                                              "levels; no bank's statement does."});
    // More transactions than a ledger holds: refused at the first past the bound.
    std::string many = Statement(false, false, {{"4567", kChecking}});
    std::string transactions;
    // These 32,767 transactions are as many as are allowed, and they go in front of the four of
    // kChecking. The first of those four is then number 32,768, the one the message must name.
    for (int i = 0; i < 32767; ++i)
        transactions += "<STMTTRN><DTPOSTED>20250101<TRNAMT>1</STMTTRN>";
    many.insert(many.find("<STMTTRN>"), transactions);
    EXPECT_EQ(Read(many).Errors(), std::vector<std::string>{"Line " + std::to_string(LineOf(many, "<STMTTRN>", 32768))
                                                            + ": The statement holds more than 32,767 transactions, "
                                                              "more than a ledger holds."});
    std::string large = Statement(false, false, {{"4567", kChecking}});
    // The blanks bring the text to 64 MiB and one byte, 67,108,865 in all, whatever the length of
    // the statement around them.
    large.insert(large.find("<STMTTRN>"), std::string((std::size_t{64} << 20) + 1 - large.size(), ' '));
    EXPECT_EQ(Read(large).Errors(),
              std::vector<std::string>{"Line 1: The statement is larger than 64 MiB; no bank's statement is."});
    // One byte less is exactly 64 MiB, which is still accepted, so the bound itself is allowed.
    // The byte dropped is the first of the header, and the statement is read without it.
    large.erase(0, 1);
    EXPECT_TRUE(Read(large).IsGood());
}
