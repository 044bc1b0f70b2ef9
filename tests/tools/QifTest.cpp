/*
 * Checks the QIF writer and reader against literal texts and against each other. Entries built in
 * memory go through WriteAll to a text, texts go through ReadQif to a batch, and Describe flattens
 * a batch into one string so that a whole import is compared at once. The failure cases compare
 * the complete list of errors, so an extra message fails a case just as a lacking one does.
 */
#include "tests/tools/InterchangeFixture.h"
#include "tools/cli/CImportBatch.h"
#include "tools/cli/CQifReader.h"
#include "tools/cli/CQifWriter.h"

#include <gtest/gtest.h>

namespace {

std::string WriteAll(const std::vector<std::unique_ptr<CItem>>& items)
{
    return WriteAllWith<CQifWriter>(items);
}

CImportBatch ReadQif(std::string_view text)
{
    return ReadWith<CQifReader>(text);
}

// Amounts print as the stored integer of cents without a sign; the direction shows only as D or C,
// so a zero debit and a zero credit stay distinct.
std::string Describe(CImportBatch& batch)
{
    std::string out;
    for (const auto& item : batch.Items())
        out += item->m_strCode + "|" + item->m_strMemo + "|" + std::to_string(item->m_date.GetYear()) + "-"
            + std::to_string(item->m_date.GetMonth()) + "-" + std::to_string(item->m_date.GetDay()) + "|"
            + std::to_string(item->m_amount.GetAmount()) + "|" + (item->m_bDebit ? "D" : "C") + ";";
    return out;
}

} // namespace

TEST(QifWriter, WritesOneBlockPerEntry)
{
    std::vector<std::unique_ptr<CItem>> items;
    items.push_back(Entry("101", "Rent", ADate(1994, 3, 1), 45000, true));
    // The carriage return and the line feed each become a space, hence the two blanks before
    // "next"; written raw they would end the M line. The empty code leaves out its N line.
    items.push_back(Entry("", "Caf\xE9\r\nnext", ADate(2005, 12, 25), 123456, false));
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
    items.push_back(Entry("", " Caf\xE9 \x80", ADate(2049, 12, 25), 2147483647, false));
    // Code and memo begin with the marks that QIF uses to end an entry and to open a header;
    // behind N and M they must come back as plain text.
    items.push_back(Entry("^7", "!", ADate(1, 1, 1), 0, true));
    items.push_back(Entry("x", "", ADate(2000, 2, 29), 0, false));
    const std::string text = WriteAll(items);
    CImportBatch batch = ReadQif(text);
    ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
    EXPECT_EQ(Describe(batch), "101|Rent|1994-3-1|45000|D;| Caf\xE9 \x80|2049-12-25|2147483647|C;^7|!|1-1-1|0|D;x||2000-2-29|0|C;");
    EXPECT_EQ(WriteAll(batch.Items()), text);
}

TEST(QifReader, TakesWhatOtherProgramsWrite)
{
    // The year '05 reads as 2005 and /94 as 1994. The first entry has no M line, so its payee
    // becomes the memo; in the second, M wins although P follows it. U alone is enough for an
    // amount, and the lone ^ at the end makes no entry.
    const std::string text = "\xEF\xBB\xBF!type:bank \n"
                             "D 3/ 1'05\nU-1,234.50\nT-1,234.50\nPLandlord\nLHousing:Rent\nCX\nN101\n^\n"
                             "\n"
                             "D12/25/94\nU+12\nMGift\nPSomeone\nSSplit\n$6\n^\r\n"
                             "^\n";
    CImportBatch batch = ReadQif(text);
    ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
    EXPECT_EQ(Describe(batch), "101|Landlord|2005-3-1|123450|D;|Gift|1994-12-25|1200|C;");
}

TEST(QifReader, NamesEveryBadEntryByItsLine)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"Line 1: The header !Type:Bank is missing."}},
        {"\nD3/1/94\nT1\n^\n", {"Line 2: The header !Type:Bank is missing."}},
        {"!Type:Invst\n", {"Line 1: The file holds no bank, cash or credit-card section (!Type:Bank)."}},
        {"!Type:Bank\nD2/30/94\nT1\n^\nT1\nMx\n^\nD3/1/94\nM\n^\n",
         {"Line 2: \"2/30/94\" is not a date of the form MM/DD/YYYY.", "Line 5: The entry has no date (D).",
          "Line 8: The entry has no amount (T)."}},
        {"!Type:Bank\nD3/1/94\nT1.001\n^\nD3/1/94\nTabc\n^\nD3/1/94\nT-21474836.48\n^\n",
         {"Line 3: \"1.001\" has more than two decimals.", "Line 6: \"abc\" is not an amount.",
          "Line 9: \"-21474836.48\" is too large for an amount."}},
        {"!Type:Bank\nD3/1/94\nD3/2/94\nT1\nT2\n^\nD3/1/94\nT1\nN\xE9\n^\n",
         {"Line 3: The entry has a second D line.", "Line 9: Code is not UTF-8 text."}},
        {"!Type:Bank\nD3/1/94\nT1\n^\nD3/1/94\nT1\n", {"Line 6: The last entry is not closed by ^."}},
    };
    for (const auto& [text, errors] : cases) {
        CImportBatch batch = ReadQif(text);
        EXPECT_EQ(batch.Errors(), errors) << text;
    }
}
