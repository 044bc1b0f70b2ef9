/*
 * Checks that QIF text is written and read back without loss, and that bad input is refused with
 * the right reason. Most tests hand a text to ReadQif and compare either Describe(batch), which
 * gives code|memo|year-month-day|cents|D or C; for each entry, or the batch's Errors(), where each
 * reason starts with the line it concerns. Line numbers count from 1 over the whole text, so a
 * line added to a sample shifts the expected reasons. A date such as 01/05/2025 fits more than one
 * order, and its reading then rests on the regional settings in force.
 */
#include "interchange/import/CImportBatch.h"
#include "interchange/qif/CQifReader.h"
#include "interchange/qif/CQifWriter.h"
#include "tests/interchange/InterchangeFixture.h"

#include "tests/support/CTempHome.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::string WriteAll(const std::vector<std::unique_ptr<CItem>>& items)
{
    return WriteAllWith<CQifWriter>(items);
}

// Takes the entries of a batch as they are, so that what was read can be written again and
// compared with the first text.
std::string WriteAll(std::span<const CEntryView> entries)
{
    return WriteAllWith<CQifWriter>(entries);
}

// Without options neither an account nor a date order is chosen: the text has to settle both, with
// the regional settings to fall back on for the dates.
CImportBatch ReadQif(std::string_view text, const CImportOptions& options = {})
{
    return ReadWith<CQifReader>(text, options);
}

} // namespace

// A debit is written with a minus sign, 45000 cents as T-450.00, and an empty code or memo gets no
// line at all.
TEST(QifWriter, WritesOneBlockPerEntry)
{
    std::vector<std::unique_ptr<CItem>> items;
    items.push_back(Entry("101", "Rent", ADate(1994, 3, 1), 45000, true));
    // A line break inside a memo would start a new QIF field, so CR and LF each become a space,
    // which leaves two before "next". The Windows-1252 byte E9 goes out as the two UTF-8 bytes C3
    // A9.
    items.push_back(Entry("", "Caf\xE9\r\nnext", ADate(2005, 12, 25), 123456, false));
    // A zero debit keeps its minus sign, since T-0.00 is what tells it from a zero credit.
    items.push_back(Entry("7", "", ADate(2005, 12, 26), 0, true));
    EXPECT_EQ(WriteAll(items), "!Type:Bank\r\n"
                               "D03/01/1994\r\nT-450.00\r\nN101\r\nMRent\r\n^\r\n"
                               "D12/25/2005\r\nT1234.56\r\nMCaf\xC3\xA9  next\r\n^\r\n"
                               "D12/26/2005\r\nT-0.00\r\nN7\r\n^\r\n");
}

TEST(QifReader, RoundTripsWhatTheWriterWrites)
{
    std::vector<std::unique_ptr<CItem>> items;
    items.push_back(Entry("101", "Rent", ADate(1994, 3, 1), 45000, true));
    // A memo that stands without a payee keeps its leading space, and the largest 32-bit amount
    // has to survive as well.
    items.push_back(Entry("", " Caf\xE9 \x80", ADate(2049, 12, 25), 2147483647, false));
    // A ^ closes an entry and a ! opens a section at the start of a line; behind the field letters
    // N and M they are plain text. Year 1 must come back as 1 and not be taken for a two-digit
    // year such as 2001.
    items.push_back(Entry("^7", "!", ADate(1, 1, 1), 0, true));
    items.push_back(Entry("x", "", ADate(2000, 2, 29), 0, false));
    const std::string text = WriteAll(items);
    CImportBatch batch = ReadQif(text);
    // The text after an assertion is evaluated when the assertion fails, so Errors()[0] is not
    // reached for a good batch, whose list may be empty.
    ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
    EXPECT_EQ(Describe(batch), "101|Rent|1994-3-1|45000|D;| Caf\xE9 \x80|2049-12-25|2147483647|C;^7|!|1-1-1|0|D;x||2000-2-29|0|C;");
    // A second writing must give the same bytes, which also covers the order of the fields and the
    // form of the dates.
    EXPECT_EQ(WriteAll(batch.Entries()), text);
}

// Every amount an entry can hold comes back with the same signed value, the
// ends of the range included.
TEST(QifReader, TakesBackEveryAmountTheWriterWrites)
{
    constexpr std::int32_t kMax = 2147483647;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int.
    constexpr std::int32_t kMin = -kMax - 1;
    struct Case {
        std::int32_t amount;
        bool debit;
        const char* written;
        const char* read; // amount and D or C
    };
    // The sign in the file is that of the signed value, so a debit of -5 is written T0.05 and
    // comes back as a credit of 5. The lowest amount has no positive counterpart in 32 bits, so
    // both its rows come back as -2147483648, with C for the negative value and D for the positive
    // one.
    const Case cases[] = {
        {kMin, false, "T-21474836.48", "-2147483648|C"}, {kMin, true, "T21474836.48", "-2147483648|D"},
        {kMax, true, "T-21474836.47", "2147483647|D"},   {kMax, false, "T21474836.47", "2147483647|C"},
        {0, true, "T-0.00", "0|D"},                      {-5, true, "T0.05", "5|C"},
        {-5, false, "T-0.05", "5|D"},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CItem>> items;
        items.push_back(Entry("", "", ADate(1994, 3, 1), c.amount, c.debit));
        const std::string text = WriteAll(items);
        // The line end belongs to the search, so that a longer number beginning with the same
        // digits does not match.
        EXPECT_NE(text.find(std::string(c.written) + "\r\n"), std::string::npos) << text;
        CImportBatch batch = ReadQif(text);
        ASSERT_TRUE(batch.IsGood()) << c.written << ": " << batch.Errors()[0];
        EXPECT_EQ(Describe(batch), std::string("||1994-3-1|") + c.read + ";") << c.written;
        // Amount and side may both change on the way, as -5 debit to 5 credit does; their signed
        // value may not.
        EXPECT_EQ(batch.Entries()[0].GetSignedAmount(), items[0]->GetSignedAmount()) << c.written;
    }
}

TEST(QifReader, TakesWhatOtherProgramsWrite)
{
    // Mixes a byte order mark, a lower-case header with a trailing space, padded dates, thousands
    // commas and both line endings. 12/25/94 proves month-first order, which makes 3/ 1'05 the
    // first of March 2005. The second entry has no T line, so U+12 supplies its 1200 cents. The
    // payee comes first in the memo although its line stands second, the category and split lines
    // leave no trace, and the lone ^ at the end makes no entry.
    const std::string text = "\xEF\xBB\xBF!type:bank \n"
                             "D 3/ 1'05\nU-1,234.50\nT-1,234.50\nPLandlord\nLHousing:Rent\nCX\nN101\n^\n"
                             "\n"
                             "D12/25/94\nU+12\nMGift\nPSomeone\nSSplit\n$6\n^\r\n"
                             "^\n";
    CImportBatch batch = ReadQif(text);
    ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
    EXPECT_EQ(Describe(batch), "101|Landlord|2005-3-1|123450|D;|Someone - Gift|1994-12-25|1200|C;");
    // Lines ended by CR alone, as old Mac software writes them, were one
    // line, refused as a section of that name.
    std::string cr = text;
    // The CR of the one CRLF has to go first, or replacing the LF would leave two CRs and an extra
    // empty line.
    std::erase(cr, '\r');
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    EXPECT_EQ(Describe(ReadQif(cr)), Describe(batch));
    EXPECT_EQ(ReadQif("!Type:Bank\rD1/5/25\rTx\r^\r").Errors(), std::vector<std::string>{"Line 3: \"x\" is not an amount."});
}

// Files as HomeBank, KMyMoney and GnuCash export one account, written for
// these tests: each writes the payee and the memo, which kept only the memo.
TEST(QifReader, JoinsThePayeeAndTheMemoPeersWrite)
{
    // 1/5/2025 fits month-first and day-first alike, so the expected fifth of January depends on
    // the settings of this home.
    CTempHome home;
    // The N line in an !Account block names the account and must not turn up as an entry's code.
    // The empty C and N lines of the first file count as no value.
    const std::pair<const char*, std::string> files[] = {
        {"HomeBank", "!Account\nNChecking\nTBank\n^\n!Type:Bank \nD1/5/2025\nT-42.10\nC\nN\nPShell Oil\n"
                     "Mfuel for trip\nLCar:Fuel\n^\n"},
        {"KMyMoney", "!Account\nNChecking\nTBank\n^\n!Type:Bank\nD01/05/2025\nT-42.10\nPShell Oil\n"
                     "Mfuel for trip\nLAuto:Fuel\n^\n"},
        {"GnuCash", "!Account\nNAssets:Current Assets:Checking Account\nTBank\n^\n!Type:Bank\nD01/05/2025\n"
                    "T-42.10\nPShell Oil\nMfuel for trip\nLExpenses:Auto:Gas\n^\n"},
    };
    for (const auto& [peer, text] : files) {
        CImportBatch batch = ReadQif(text);
        ASSERT_TRUE(batch.IsGood()) << peer << ": " << batch.Errors()[0];
        EXPECT_EQ(Describe(batch), "|Shell Oil - fuel for trip|2025-1-5|4210|D;") << peer;
    }
    // Payee and memo are trimmed and joined with " - ", but an empty one of the two leaves no
    // separator behind.
    const std::pair<const char*, const char*> fields[] = {
        {"PShell Oil\n", "Shell Oil"},
        {"Mfuel\n", "fuel"},
        {"P Shell Oil \nM fuel \n", "Shell Oil - fuel"},
        {"PShell Oil\nM\n", "Shell Oil"},
        {"P\nMfuel\n", "fuel"},
        {"PPayroll\nMPayroll\n", "Payroll"},
        // A memo the payee holds adds nothing, and the payee is kept whole.
        {"PShell Oil\nMOil\n", "Shell Oil"},
        {"PCaf\xC3\xA9\nMcr\xC3\xA8me\n", "Caf\xE9 - cr\xE8me"},
    };
    for (const auto& [written, memo] : fields)
        EXPECT_EQ(Describe(ReadQif(std::string("!Type:Bank\nD01/05/2025\nT-1\n") + written + "^\n")),
                  std::string("|") + memo + "|2025-1-5|100|D;")
            << written;
    EXPECT_EQ(ReadQif("!Type:Bank\nD01/05/2025\nT-1\nPCaf\xE9\nMx\n^\n").Errors(),
              std::vector<std::string>{"Line 4: Memo is not UTF-8 text."});
}

// KMyMoney starts each account with its opening balance, an entry of
// nothing that came in on every round trip.
TEST(QifReader, PassesOverKMyMoneysOpeningBalance)
{
    CTempHome home;
    // Names the account that a record's L line must repeat in square brackets to count as the
    // account's own.
    const std::string head = "!Account\nNChecking\nTBank\n^\n!Type:Bank\n";
    const std::string entry = "D01/06/2025\nT-42.10\nPShell Oil\n^\n";
    // The records passed over have a zero amount and name this account in brackets; "L [checking]
    // " shows that case and surrounding spaces do not matter. The others miss one of these
    // conditions and stay as entries.
    const struct {
        std::string record;
        std::size_t passedOver;
    } cases[] = {
        {"D01/01/2025\nT0.00\nPOpening Balance\nL[Checking]\n^\n", 1},
        {"D01/01/2025\nU0.00\nT0.00\nPOpening Balance\nL [checking] \n^\n", 1},
        // Not an opening balance of this account: an amount, another account, or none named.
        {"D01/01/2025\nT100.00\nPOpening Balance\nL[Checking]\n^\n", 0},
        {"D01/01/2025\nT0.00\nPTransfer\nL[Savings]\n^\n", 0},
        {"D01/01/2025\nT0.00\nPOpening Balance\nLChecking\n^\n", 0},
    };
    for (const auto& c : cases) {
        CImportBatch batch = ReadQif(head + c.record + entry);
        ASSERT_TRUE(batch.IsGood()) << c.record << ": " << batch.Errors()[0];
        EXPECT_EQ(batch.OpeningBalancesPassedOver(), c.passedOver) << c.record;
        // The ordinary entry behind the record must arrive in each case: 2 - 1 leaves one entry, 2
        // - 0 leaves both.
        EXPECT_EQ(batch.Entries().size(), 2 - c.passedOver) << c.record;
    }
    // Without an account named, no record names its own account.
    CImportBatch unnamed = ReadQif("!Type:Bank\nD01/01/2025\nT0.00\nPOpening Balance\nL[Checking]\n^\n" + entry);
    EXPECT_EQ(unnamed.OpeningBalancesPassedOver(), 0u);
    EXPECT_EQ(unnamed.Entries().size(), 2u);
}

TEST(QifReader, NamesEveryBadEntryByItsLine)
{
    // Reading goes on after a bad entry, so one text can give several reasons, but at most one for
    // each entry: the second T line behind a second D line adds none. A bad value is named by its
    // own line, a missing date or amount by the entry's first line, and an unclosed last entry by
    // the last line of the text. 21474836.49 is one cent beyond the largest magnitude that fits.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"Line 1: The header !Type:Bank is missing."}},
        {"\nD3/1/94\nT1\n^\n", {"Line 2: The header !Type:Bank is missing."}},
        {"!Type:Invst\n", {"Line 1: The file holds no bank, cash or credit-card section (!Type:Bank)."}},
        {"!Type:Bank\nD2/30/94\nT1\n^\nT1\nMx\n^\nD3/1/94\nM\n^\n",
         {"Line 2: \"2/30/94\" is not a date of the form MM/DD/YYYY.", "Line 5: The entry has no date (D).",
          "Line 8: The entry has no amount (T)."}},
        {"!Type:Bank\nD3/1/94\nT1.001\n^\nD3/1/94\nTabc\n^\nD3/1/94\nT-21474836.49\n^\nD3/1/94\nT21474836.49\n^\n",
         {"Line 3: \"1.001\" has more than two decimals.", "Line 6: \"abc\" is not an amount.",
          "Line 9: \"-21474836.49\" is too large for an amount.",
          "Line 12: \"21474836.49\" is too large for an amount."}},
        {"!Type:Bank\nD3/1/94\nD3/2/94\nT1\nT2\n^\nD3/1/94\nT1\nN\xE9\n^\n",
         {"Line 3: The entry has a second D line.", "Line 9: Code is not UTF-8 text."}},
        {"!Type:Bank\nD3/1/94\nT1\n^\nD3/1/94\nT1\n", {"Line 6: The last entry is not closed by ^."}},
    };
    for (const auto& [text, errors] : cases) {
        CImportBatch batch = ReadQif(text);
        EXPECT_EQ(batch.Errors(), errors) << text;
    }
}

// Layouts as the finance programs write them, made up here: the entries of
// one account behind account lists, category and class lists, options,
// memorised entries and prices.
TEST(QifReader, PassesOverTheListsAroundTheEntries)
{
    // The first entry is exactly 37 characters long, its closing ^ and line end included. The case
    // with two sections cuts the text there, so a change to this entry must change that number
    // too.
    const std::string entries = "D01/05/2025\nT-12.50\nN7\nPShop\nLFood\n^\nD01/06/2025\nT100\nMPay\n^\n";
    const std::string expected = "7|Shop|2025-1-5|1250|D;|Pay|2025-1-6|10000|C;";
    // The lists use the same letters as entries do: DGroceries is no date, NFood no code, and the
    // T-5.00 of a memorised entry no amount to import. A list may also be empty, ended by the next
    // header without a ^.
    const std::pair<const char*, std::string> cases[] = {
        {"account block first", "!Account\nNChecking\nTBank\nDMain account\n^\n!Type:Bank\n" + entries},
        {"account block and prices after",
         "!Account\nNChecking\nTBank\n^\n!Type:Bank \n" + entries + "!Type:Prices\n\"ACME\",12.50,\" 1/ 5'25\"\n^\n"},
        {"empty category list first", "!Type:Cat\n!Type:Bank\n" + entries},
        {"categories, classes and tags first",
         "!Type:Cat\nNFood\nDGroceries\nE\n^\nNSalary\nI\n^\n!Type:Class\nNHome\n^\n!Type:Tag\nNtrip\n^\n!Type:Bank\n"
             + entries},
        {"auto-switch account list", "!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\n!Clear:AutoSwitch\n"
                                     "!Account\nNChecking\nTBank\n^\n!Type:Bank\n" + entries},
        {"memorised entries after", "!Type:Bank\n" + entries + "!Type:Memorized\nKC\nT-5.00\nPGym\n^\n"},
        {"entries in two sections of one account", "!Account\nNChecking\n^\n!Type:Bank\n" + entries.substr(0, 37)
                                                       + "!Type:Class\nNx\n^\n!Account\nNChecking\n^\n!Type:Bank\n"
                                                       + entries.substr(37)},
        {"cash", "!Type:Cash\n" + entries},
        {"credit card", "!Account\nNVisa\nTCCard\n^\n!Type:CCard\n" + entries},
        {"other asset", "!Type:Oth A\n" + entries},
        {"other liability", "!Account\nNLoan\nTOth L\n^\n!type:oth l\r\n" + entries},
    };
    for (const auto& [name, text] : cases) {
        CImportBatch batch = ReadQif(text);
        ASSERT_TRUE(batch.IsGood()) << name << ": " << batch.Errors()[0];
        EXPECT_EQ(Describe(batch), expected) << name;
    }
}

TEST(QifReader, TakesOneAccountOfSeveralWhenItIsChosen)
{
    const std::string text = "!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\nNSavings\nTBank\n^\n!Clear:AutoSwitch\n"
                             "!Account\nNChecking\nTBank\n^\n!Type:Bank\nD01/05/2025\nT-1\nNa\n^\n"
                             "!Account\nNSavings\nTBank\n^\n!Type:Bank\nD01/06/2025\nT2\nNb\n^\nD2/30/2025\nT3\n^\n"
                             "!Account\nNBroker\n^\n!Type:Invst\nD01/07/2025\nNBuy\n^\n";
    CImportBatch all = ReadQif(text);
    EXPECT_EQ(all.Errors(), std::vector<std::string>{
                                "Line 23: The file holds the entries of several accounts: \"Checking\", \"Savings\", "
                                "\"Broker\". Choose one with --account NAME."});
    CImportOptions options;
    // The name matches whatever its case, and the faults in the other two accounts do not spoil
    // the batch.
    options.m_strAccount = "checking";
    CImportBatch checking = ReadQif(text, options);
    ASSERT_TRUE(checking.IsGood()) << checking.Errors()[0];
    EXPECT_EQ(Describe(checking), "a||2025-1-5|100|D;");
    options.m_strAccount = "Savings";
    EXPECT_EQ(ReadQif(text, options).Errors(),
              std::vector<std::string>{"Line 28: \"2/30/2025\" is not a date of the form MM/DD/YYYY."});
    options.m_strAccount = "Cash";
    EXPECT_EQ(ReadQif(text, options).Errors(),
              std::vector<std::string>{"Line 1: The file holds no entries of the account \"Cash\"; it holds those of "
                                       "\"Checking\", \"Savings\", \"Broker\"."});
    // The account "Cash" is still chosen, but this text has no !Account block, so the reason
    // cannot list any names.
    EXPECT_EQ(ReadQif("!Type:Bank\nD1/5/25\nT1\n^\n", options).Errors(),
              std::vector<std::string>{"Line 1: The file holds no entries of the account \"Cash\"; it names no accounts."});
    options.m_strAccount = "Broker";
    EXPECT_EQ(ReadQif(text, options).Errors(),
              std::vector<std::string>{"Line 35: Investment entries (!Type:Invst) cannot be imported."});
}

TEST(QifReader, NamesTheLineWhereASectionGoesWrong)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"!Type:Cat\nNFood\n^\n", {"Line 1: The file holds no bank, cash or credit-card section (!Type:Bank)."}},
        {"!Type:Invst\nD1/5/25\n^\n", {"Line 1: The file holds no bank, cash or credit-card section (!Type:Bank)."}},
        {"!Account\nNChecking\n^\n!Type:Bank\nD1/5/25\nT1\n^\n!Type:Bill\nD1/6/25\n^\n",
         {"Line 8: The section \"!Type:Bill\" cannot be imported."}},
        {"!Type:Bank\nD1/5/25\nT1\n!Type:Cat\nNFood\n^\n", {"Line 4: The entry before this line is not closed by ^."}},
        {"!Account\nNBroker\nTInvst\n^\n!Type:Invst\nD1/5/25\nNBuy\nYACME\n^\n!Type:Bank\n",
         {"Line 6: Investment entries (!Type:Invst) cannot be imported."}},
    };
    for (const auto& [text, errors] : cases)
        EXPECT_EQ(ReadQif(text).Errors(), errors) << text;
}

// Files of each date order, and files that leave the order open.
TEST(QifReader, ReadsTheDatesInTheOrderTheFileProves)
{
    CTempHome home;
    const auto file = [](std::initializer_list<const char*> dates) {
        std::string text = "!Type:Bank\n";
        for (const char* date : dates)
            text += std::string("D") + date + "\nT1\n^\n";
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        // Decides when the dates fit several orders and its own order is one of them.
        const char* picture;        // sShortDate
        std::optional<EDateOrder> dates; // --dates
        std::string expected;       // the dates read, or the one reason
    };
    // 13/01/25 can be 13 January 2025 or 25 January 2013, but not month-first, as there is no
    // month 13. The settings name the one order that does not fit, so they cannot decide and the
    // user is asked.
    const char* const twoFit = "Line 2: The dates fit day-first and year-first order alike, and the regional settings "
                               "(sShortDate) read month-first. Choose the order with --dates mdy, dmy or ymd.";
    // The order is settled over the whole file before a date is taken: 28/02/2025 in third place
    // makes the 03/01/2025 before it the third of January. A proven order beats the settings,
    // while --dates beats even the proof, so 01/13/2025 is refused under dmy.
    const Case cases[] = {
        {"day-first proven", file({"03.01.2025", "13.01.2025"}), "M/d/yy", std::nullopt, "2025-1-3 2025-1-13"},
        {"day-first proven later", file({"03/01/2025", "04/01/2025", "28/02/2025"}), "M/d/yy", std::nullopt,
         "2025-1-3 2025-1-4 2025-2-28"},
        {"month-first proven", file({"01/03/2025", "01/13/2025"}), "dd.MM.yyyy", std::nullopt, "2025-1-3 2025-1-13"},
        {"year-first", file({"2025-01-03", "2025.01.13"}), "M/d/yy", std::nullopt, "2025-1-3 2025-1-13"},
        {"open, settings month-first", file({"03/01/2025"}), "M/d/yy", std::nullopt, "2025-3-1"},
        {"open, settings day-first", file({"03/01/2025"}), "dd.MM.yyyy", std::nullopt, "2025-1-3"},
        {"open, --dates", file({"03/01/2025"}), "M/d/yy", EDateOrder::dmy, "2025-1-3"},
        {"two-digit years, settings year-first", file({"03/01/02"}), "yy/MM/dd", std::nullopt, "2003-1-2"},
        {"two fit, settings a third", file({"13/01/25"}), "M/d/yy", std::nullopt, twoFit},
        {"two fit, --dates", file({"13/01/25"}), "M/d/yy", EDateOrder::ymd, "2013-1-25"},
        {"no single order", file({"13/01/2025", "01/13/2025"}), "M/d/yy", std::nullopt,
         "Line 5: The dates fit no single order: \"01/13/2025\" is not day-first as the dates before it are. "
         "Choose the order with --dates mdy, dmy or ymd."},
        {"against --dates", file({"01/13/2025"}), "M/d/yy", EDateOrder::dmy,
         "Line 2: \"01/13/2025\" is not a date of the form DD/MM/YYYY."},
    };
    for (const Case& c : cases) {
        // The cases share one home, so the picture has to be set anew before each reading.
        home.SetIntl(std::string("sShortDate=") + c.picture);
        CImportOptions options;
        options.m_dates = c.dates;
        CImportBatch batch = ReadQif(c.text, options);
        // Reasons and dates go into one string, so a second reason, or an entry left in a refused
        // batch, makes the comparison fail.
        std::string got;
        for (const std::string& error : batch.Errors())
            got += error;
        for (const CEntryView& entry : batch.Entries())
            got += (got.empty() ? "" : " ") + std::to_string(entry.m_nYear) + "-" + std::to_string(entry.m_nMonth)
                + "-" + std::to_string(entry.m_nDay);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(QifReader, NamesTheFormTheFileIsReadInForABadDate)
{
    CTempHome home;
    // Neither month 13 nor day 45 exists, but the four digits in front still mark the date as
    // year-first, and the reason names that form.
    EXPECT_EQ(ReadQif("!Type:Bank\nD2025/13/45\nT1\n^\n").Errors(),
              std::vector<std::string>{"Line 2: \"2025/13/45\" is not a date of the form YYYY-MM-DD."});
}
