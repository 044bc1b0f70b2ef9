#include "interchange/ofx/COfxReader.h"
#include "tests/interchange/InterchangeFixture.h"
#include "tests/support/CTempHome.h"
#include "tests/tools/cli/CliLedgerFixture.h"

#include <fstream>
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
    return std::string("<") + tag + ">" + value + (xml ? std::string("</") + tag + ">" : "");
}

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
        int fitid = 0;
        for (const Txn& t : transactions) {
            text += "<STMTTRN>" + E(xml, "TRNTYPE", t.type) + E(xml, "DTPOSTED", t.posted) + E(xml, "TRNAMT", t.amount)
                + E(xml, "FITID", std::string(account) + std::to_string(++fitid));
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

const std::vector<Txn> kChecking = {
    {"CHECK", "20250103", "-45.00", "1001", "", "Landlord", "January"},
    {"DEBIT", "20250104120000.000[-5:EST]", "-3.5", "", "R-77", "Coffee", ""},
    {"CREDIT", "20250105000000[+1:CET]", "1500.00", "", "", "Payroll", "Payroll"},
    {"DEBIT", "20250105233000[-8:PST]", "-0.00", "", "", "", "Fee"},
};
const char* const kCheckingRead = "1001|Landlord - January|2025-1-3|4500|D;R-77|Coffee|2025-1-4|350|D;"
                                  "|Payroll|2025-1-5|150000|C;|Fee|2025-1-5|0|D;";

class OfxReader : public ::testing::Test {
protected:
    CImportBatch Read(const std::string& text, const CImportOptions& options = {})
    {
        const auto path = m_home.Path() / "in.ofx";
        std::ofstream(path, std::ios::binary) << text;
        CImportBatch batch("$");
        COfxReader::Read(path, batch, options);
        return batch;
    }

    CTempHome m_home;
};

} // namespace

TEST_F(OfxReader, ReadsStatementsOfEachVersion)
{
    const std::pair<const char*, std::string> cases[] = {
        {"OFX 1 bank", Statement(false, false, {{"4567", kChecking}})},
        {"OFX 2 bank", Statement(true, false, {{"4567", kChecking}})},
        {"QFX bank", Statement(false, false, {{"4567", kChecking}}, "10898")},
    };
    for (const auto& [name, text] : cases) {
        CImportBatch batch = Read(text);
        ASSERT_TRUE(batch.IsGood()) << name << ": " << batch.Errors()[0];
        EXPECT_EQ(Describe(batch), kCheckingRead) << name;
    }
    for (bool xml : {false, true}) {
        // An OFX 1 file is in its CHARSET, an OFX 2 file in UTF-8.
        const std::vector<Txn> card = {{"DEBIT", "20250107", "-19.99", "", "", xml ? "Caf\xC3\xA9 Bon" : "Caf\xE9 Bon", "card 1234"},
                                       {"CREDIT", "20250108", "5", "", "", "Return", ""}};
        CImportBatch batch = Read(Statement(xml, true, {{"4111", card}}));
        ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
        EXPECT_EQ(Describe(batch), "|Caf\xE9 Bon - card 1234|2025-1-7|1999|D;|Return|2025-1-8|500|C;") << xml;
    }
}

TEST_F(OfxReader, TakesOneAccountOfSeveralWhenItIsChosen)
{
    const std::vector<Txn> savings = {{"INT", "20250109", "0.12", "", "", "Interest", ""}};
    const std::string text = Statement(true, false, {{"4567", kChecking}, {"8910", savings}});
    EXPECT_EQ(Read(text).Errors(), std::vector<std::string>{"Line 1: The statement holds the transactions of several "
                                                            "accounts: \"121000248  4567\", \"121000248  8910\". Choose one "
                                                            "with --account ACCTID."});
    CImportOptions options;
    options.m_strAccount = "8910";
    CImportBatch batch = Read(text, options);
    ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
    EXPECT_EQ(Describe(batch), "|Interest|2025-1-9|12|C;");
    options.m_strAccount = "1";
    EXPECT_EQ(Read(text, options).Errors(),
              std::vector<std::string>{"Line 1: The statement holds no transactions of the account \"1\"; it holds "
                                       "those of \"121000248  4567\", \"121000248  8910\"."});
    options.m_strAccount = "121000248  4567";
    CImportBatch checking = Read(text, options);
    EXPECT_EQ(Describe(checking), kCheckingRead);
}

TEST_F(OfxReader, NamesTheLineOfEachBadTransaction)
{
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
    EXPECT_EQ(Read("not a statement\n").Errors(),
              std::vector<std::string>{"Line 1: The file holds no OFX statement transactions (STMTTRN)."});
}

namespace {

class CliOfx : public CliLedgerFixture {};

} // namespace

// Through the tool: nothing libofx says reaches the output, and the
// statement is taken whole or not at all, its duplicates passed over.
TEST_F(CliOfx, ImportsAStatementAndKeepsTheOutputClean)
{
    const auto ledger = SaveLedger("a.fvn", {MakeItem(ADate(2025, 1, 3), 4500, true, "1001", "Landlord - January")});
    const auto statement = WriteText("in.ofx", Statement(false, false, {{"4567", kChecking}}));
    CliRun run = RunCli("import " + Quote(ledger) + " --ofx " + Quote(statement) + " --skip-duplicates");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Imported 3 entries and passed over 1 the ledger already held; the ledger holds 4.\n");
    const std::string before = ReadFile(ledger);
    const auto broken = WriteText("bad.ofx", Statement(false, false, {{"4567", {{"DEBIT", "2025", "-1", "", "", "", ""}}}}));
    run = RunCli("import " + Quote(ledger) + " --ofx " + Quote(broken));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Line 17: The date (DTPOSTED) is not a date of the form YYYYMMDD.\nNothing was imported; "
                           + ledger.string() + " is unchanged.\n");
    EXPECT_EQ(ReadFile(ledger), before);
}
