/*
 * Checks CSV export and import against each other and against fixed texts. Items are written to
 * text, and the text is read back into a batch that holds either entries or errors named by line;
 * a second, independent splitter stands in for a spreadsheet, so that a mistake shared by writer
 * and reader still shows. Further tests cover foreign headers, date orders, several accounts in
 * one file, size bounds and the record cutter at block edges. Most cases sit in tables of a text
 * and the exact result expected.
 */
#include "interchange/csv/CCsvReader.h"
#include "interchange/csv/CCsvRecord.h"
#include "interchange/csv/CCsvWriter.h"
#include "interchange/import/CImportBatch.h"
#include "interchange/values/CImportText.h"
#include "tests/interchange/InterchangeFixture.h"
#include "tests/support/CTempHome.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace {

std::string WriteAll(const std::vector<std::unique_ptr<CItem>>& items)
{
    return WriteAllWith<CCsvWriter>(items);
}

// Takes entries as they were read, so a batch can be written again without building items from it.
std::string WriteAll(std::span<const CEntryView> entries)
{
    return WriteAllWith<CCsvWriter>(entries);
}

CImportBatch ReadCsv(std::string_view text, const CImportOptions& options = {})
{
    return ReadWith<CCsvReader>(text, options);
}

// A spreadsheet's view of a CSV file: rows of cells, split by the RFC's rules
// and by nothing of ours.
std::vector<std::vector<std::string>> SpreadsheetCells(std::string_view text)
{
    // Starts with one row of one empty cell, so back() is valid from the first character on.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Within quotes a doubled quote stands for one; the index moves on so that the second
            // is not taken for the closing quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                rows.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Makes a row of one empty cell, not an empty row. A CR or LF alone does not get here
            // and stays part of the cell.
            rows.emplace_back(1);
            ++i;
        } else {
            rows.back().back() += c;
        }
    }
    // The line end of the last row has opened a row that nothing follows; it is dropped so that
    // rows match records.
    if (rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    return rows;
}

} // namespace

// Texts starting with = or - get an apostrophe in front, so a spreadsheet does not take them for
// formulas. A text that already starts with one gets a second, which lets a reader take exactly
// one off again. Outer spaces force quotes, a zero amount is written as 0.00 to keep its column
// filled, and -5 cents stay in Debit as -0.05.
TEST(CsvWriter, WritesTheHeaderAndOneQuotedRowPerEntry)
{
    std::vector<std::unique_ptr<CItem>> items;
    items.push_back(Entry("101", "Rent", ADate(1994, 3, 1), 45000, true));
    items.push_back(Entry("", "Caf\xE9, \"Le Bon\"", ADate(1994, 12, 25), 1250, false));
    items.push_back(Entry("7", "two\r\nlines", ADate(2005, 1, 2), 0, true));
    items.push_back(Entry("=1+1", "-refund", ADate(2005, 1, 3), 1, false));
    items.push_back(Entry("'quoted", " padded ", ADate(2005, 1, 4), -5, true));
    EXPECT_EQ(WriteAll(items), "Code,Date,Memo,Debit,Credit\r\n"
                               "101,1994-03-01,Rent,450.00,\r\n"
                               ",1994-12-25,\"Caf\xC3\xA9, \"\"Le Bon\"\"\",,12.50\r\n"
                               "7,2005-01-02,\"two\r\nlines\",0.00,\r\n"
                               "'=1+1,2005-01-03,'-refund,,0.01\r\n"
                               "''quoted,2005-01-04,\" padded \",-0.05,\r\n");
}

TEST(CsvReader, RoundTripsWhatTheWriterWrites)
{
    std::vector<std::unique_ptr<CItem>> items;
    items.push_back(Entry("101", "Rent", ADate(1994, 3, 1), 45000, true));
    items.push_back(Entry("", "Caf\xE9, \"Le Bon\"\n\x80", ADate(1994, 12, 25), 1250, false));
    items.push_back(Entry("=1", "'=x", ADate(2005, 1, 2), 0, true));
    // The lowest 32-bit amount is spelled as a difference because 2147483648 does not fit an int
    // before the minus is applied.
    items.push_back(Entry("'a", "@", ADate(65535, 12, 31), -2147483647 - 1, true));
    items.push_back(Entry(" ", "", ADate(0, 1, 1), 2147483647, false));
    const std::string text = WriteAll(items);
    CImportBatch batch = ReadCsv(text);
    // The streamed text is evaluated only when the assertion fails, so Errors()[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
    ASSERT_EQ(batch.Entries().size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CItem& a = *items[i];
        const CEntryView& b = batch.Entries()[i];
        EXPECT_EQ(a.m_strCode, b.m_code);
        EXPECT_EQ(a.m_strMemo, b.m_memo);
        EXPECT_EQ(a.m_date, ADate(b.m_nYear, b.m_nMonth, b.m_nDay));
        EXPECT_EQ(a.m_amount.GetAmount(), b.m_lAmount);
        EXPECT_EQ(a.m_bDebit != 0, b.m_bDebit);
    }
    // Comparing the text as well catches differences that the field checks above would not show.
    EXPECT_EQ(WriteAll(batch.Entries()), text);
}

TEST(CsvReader, TakesTheVariantsSpreadsheetsWrite)
{
    const std::string bom = "\xEF\xBB\xBF";
    // Expected is code|memo|cents|1 for debit or 0 for credit. The rows cover line ends of LF,
    // CRLF and CR, a byte order mark, header names in any case with spaces around them, blank
    // lines, empty columns past the fifth in header or row, a quoted thousands comma, and a quote
    // inside an unquoted field, which is plain text. A header alone is a good file without
    // entries.
    const std::pair<std::string, std::string> cases[] = {
        {"Code,Date,Memo,Debit,Credit\n1,1994-03-01,a,1.5,\n", "1|a|150|1"},
        {bom + "code , DATE,memo,debit,CREDIT,,\r\n\r\n\"1\",\"1994-03-01\",\"a\",,\"+2\"\r\n\r\n", "1|a|200|0"},
        {"Code,Date,Memo,Debit,Credit\n,1994-03-01,\"x\ny\",\"1,234.56\",,,\n", "|x\ny|123456|1"},
        {"Code,Date,Memo,Debit,Credit\r2,1994-3-1,5\" disk,-3.00,\r", "2|5\" disk|-300|1"},
        {"Code,Date,Memo,Debit,Credit", ""},
    };
    for (const auto& [text, expected] : cases) {
        CImportBatch batch = ReadCsv(text);
        ASSERT_TRUE(batch.IsGood()) << text << batch.Errors()[0];
        std::string got;
        for (const CEntryView& entry : batch.Entries())
            got += std::string(entry.m_code) + "|" + std::string(entry.m_memo) + "|"
                + std::to_string(entry.m_lAmount) + "|" + std::to_string(entry.m_bDebit ? 1 : 0);
        EXPECT_EQ(got, expected) << text;
        for (const CEntryView& entry : batch.Entries())
            EXPECT_EQ(ADate(entry.m_nYear, entry.m_nMonth, entry.m_nDay), ADate(1994, 3, 1));
    }
}

TEST(CsvReader, NamesEveryBadRowByItsLine)
{
    const std::string header = "Code,Date,Memo,Debit,Credit\r\n";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"Line 1: The header Code,Date,Memo,Debit,Credit is missing."}},
        {"\n\n1,1994-03-01,a,1.00,\n",
         {"Line 3: The header names no date column (Date) and no amount column (Amount, or Debit and Credit); the "
          "columns found are \"1\", \"1994-03-01\", \"a\", \"1.00\"."}},
        {"Code,When,Memo,Value\n",
         {"Line 1: The header names no date column (Date) and no amount column (Amount, or Debit and Credit); the "
          "columns found are \"Code\", \"When\", \"Memo\", \"Value\"."}},
        {"Date;Payee;Sum\n", {"Line 1: The header names no amount column (Amount, or Debit and Credit); the columns "
                               "found are \"Date\", \"Payee\", \"Sum\"."}},
        {"Payee\tAmount\n", {"Line 1: The header names no date column (Date); the columns found are \"Payee\", "
                              "\"Amount\"."}},
        {header + "1,1994-03-01,a,1.00,\n2,1994-02-30,b,1.00,\n3,1994-3-1,c,,1\n",
         {"Line 3: Date \"1994-02-30\" is not a date of the form YYYY-MM-DD."}},
        {header + "1,1994-03-01,\"multi\nline\",x,\n2,1994-03-01,b,,1.001\n",
         {"Line 2: Debit \"x\" is not an amount.", "Line 4: Credit \"1.001\" has more than two decimals."}},
        {header + "1,1994-03-01,a,1.00,2.00\n1,1994-03-01,a,,\n1,1994-03-01,a\n1,1994-03-01,a,1,,x\n",
         {"Line 2: The row has amounts in both Debit and Credit.", "Line 3: The row has no amount in Debit or Credit.",
          "Line 4: The row has 3 fields where 5 are expected.", "Line 5: The row has 6 fields where 5 are expected."}},
        {header + "\xE9,1994-03-01,a,1,\n1,1994-03-01,\xFF,1,\n",
         {"Line 2: Code is not UTF-8 text.", "Line 3: Memo is not UTF-8 text."}},
        {header + "\"1\"x,1994-03-01,a,1,\n1,1994-03-01,\"open,1,\n\n",
         {"Line 2: Text follows a closing quote.", "Line 3: A quoted field is not closed."}},
        {header + "1,1994-03-01,a,99999999,\n", {"Line 2: Debit \"99999999\" is too large for an amount."}},
    };
    for (const auto& [text, errors] : cases) {
        CImportBatch batch = ReadCsv(text);
        EXPECT_EQ(batch.Errors(), errors) << text;
    }
}

// A row costs at most what the longest entry needs: one of more fields or
// bytes is refused and passed over whole, quoted line breaks and all, and the
// rows after it are read and numbered as before.
TEST(CsvReader, RowsPastTheBoundsAreRefusedAndPassedOver)
{
    const std::string header = "Code,Date,Memo,Debit,Credit\n";
    const std::string next = "2,1994-03-02,after,1,\n";
    const std::string longest(CImportText::kMaxLength, 'm');
    // The row at the bound has 4 commas and then 1019 more, 1023 in all, which cut it into 1024
    // fields; it is taken because the fields past the fifth are empty. The long quoted field ends
    // in an even run of quotes, which pair up as doubled ones, so the field stays open until the
    // last quote and its line breaks do not end the row.
    struct Case {
        const char* what;
        std::string row;
        std::string error; // empty: the row is taken
    } cases[] = {
        {"commas", "1,1994-03-01,a,1," + std::string(3000, ',') + "\n", "Line 2: The row has more than 1,024 fields."},
        {"commas then quotes", std::string(2000, ',') + "\"a\nb\",\"c\"\"\nd\"\n", "Line 2: The row has more than 1,024 fields."},
        {"empty columns up to the bound", "1,1994-03-01,a,1," + std::string(1019, ',') + "\n", ""},
        {"a long field", "1,1994-03-01," + std::string(CCsvRecord::kMaxBytes, 'x') + ",1,\n",
         "Line 2: The row is longer than 1,048,576 bytes."},
        {"a long quoted field", "1,1994-03-01,\"" + std::string(CCsvRecord::kMaxBytes / 2, '\n') + std::string(CCsvRecord::kMaxBytes, '"') + "\",1,\n",
         "Line 2: The row is longer than 1,048,576 bytes."},
        {"the longest code and memo", longest + ",1994-03-01," + longest + ",1,\n", ""},
    };
    for (const Case& c : cases) {
        CImportBatch batch = ReadCsv(header + c.row + next);
        const std::size_t breaks = std::count(c.row.begin(), c.row.end(), '\n');
        // Taken rows must give an entry each: the one under test and the one after it.
        if (c.error.empty()) {
            EXPECT_TRUE(batch.Errors().empty()) << c.what;
            EXPECT_EQ(batch.Entries().size(), 2u) << c.what;
            continue;
        }
        EXPECT_EQ(batch.Errors(), std::vector<std::string>{c.error}) << c.what;
        // The row after is read, and an error in it is named by its own line.
        batch = ReadCsv(header + c.row + "3,1994-02-30,b,1,\n");
        ASSERT_EQ(batch.Errors().size(), 2u) << c.what;
        // The rfind from position 0 tests for a prefix, leaving the rest of the message open.
        const std::string named = "Line " + std::to_string(2 + breaks) + ": Date \"1994-02-30\" is not a date";
        EXPECT_EQ(batch.Errors()[1].rfind(named, 0), 0u) << c.what << ": " << batch.Errors()[1];
    }
}

// A record's delimiters and line ends are found 64 bytes at a time: fields
// are cut the same wherever they fall among those bytes, also after a quoted
// field and at the end of a text that has no line end.
TEST(CsvRecord, CutsFieldsWhereverTheyFallAmongTheBytes)
{
    // The last shape is longer than a 64-byte block, so it crosses a block edge at any lead; the
    // quoted ones carry delimiters and line ends that must not cut.
    const std::string shapes[] = {"x", "\"q,\r\nq\"", "\"a\"\"b\"", "\"\"", std::string(70, 'y')};
    // The leads gather around 16, 64 and 128, so that a comma, quote or line end falls just
    // before, on and just after a block edge.
    for (std::size_t lead : {0, 1, 15, 16, 17, 47, 62, 63, 64, 65, 126, 127, 128, 200}) {
        for (const std::string& shape : shapes) {
            const std::string text = std::string(lead, 'a') + "," + shape + ",b\r\n" + shape + "," + std::string(lead, 'c')
                + "\r\n,\r\nd," + std::string(lead, 'e');
            std::vector<std::vector<std::string>> cut;
            CCsvRecord record;
            std::size_t lines = 1;
            for (std::size_t at = 0; at < text.size();) {
                // Read moves at past one record and its line end and adds the lines it covered, so
                // the loop ends with the text.
                record.Read(text, at, lines);
                ASSERT_EQ(record.Error(), nullptr) << lead << " " << shape;
                // The fields are copied because the next Read uses the same record again.
                cut.emplace_back(record.Fields().begin(), record.Fields().end());
            }
            EXPECT_EQ(cut, SpreadsheetCells(text)) << lead << " " << shape;
            // Four rows bring the count from 1 to 5, the last one counting although it has no line
            // end. A shape with a line break occurs twice and adds 2.
            EXPECT_EQ(lines, shape.find('\n') == std::string::npos ? 5u : 7u) << lead << " " << shape;
        }
    }
}

// Rows without quotes, short ones read from masks of their bytes and long
// ones by the general loop, cut alike on each delimiter and after each kind
// of line end, whatever their length.
TEST(CsvRecord, CutsUnquotedRowsOfAnyLengthAlike)
{
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(64);
    for (const char delimiter : {',', ';', '\t'}) {
        for (int n = 0; n < 300; ++n) {
            std::string text;
            std::vector<std::vector<std::string>> expected;
            // One kind of line end a text: a CR and an LF after it are one.
            const char* const lineEnd = std::vector<const char*>{"\n", "\r", "\r\n"}[random() % 3];
            for (int rows = 1 + static_cast<int>(random() % 4); rows > 0; --rows) {
                // A row of no characters still has one empty field, and the record is expected to
                // cut it that way.
                std::vector<std::string> fields(1);
                for (std::size_t length = random() % 150; length > 0; --length) {
                    // All three delimiters are among the letters, so the two not in use must come
                    // through as plain text.
                    const char c = "ab ,;\tx"[random() % 7];
                    if (c == delimiter)
                        fields.emplace_back();
                    else
                        fields.back() += c;
                    text += c;
                }
                // The last row may end with the text, unless it is empty.
                const bool ends = rows > 1 || random() % 2 || fields == std::vector<std::string>(1);
                expected.push_back(fields);
                text += ends ? lineEnd : "";
            }
            CCsvRecord record;
            record.SetDelimiter(delimiter);
            std::vector<std::vector<std::string>> cut;
            std::size_t lines = 1;
            for (std::size_t at = 0; at < text.size();) {
                record.Read(text, at, lines);
                ASSERT_EQ(record.Error(), nullptr);
                cut.emplace_back(record.Fields().begin(), record.Fields().end());
            }
            ASSERT_EQ(cut, expected) << CImportText::Quoted(text);
            // Without quotes a row is one line, so the count ends one past the number of rows,
            // whether or not the last has a line end.
            EXPECT_EQ(lines, expected.size() + 1);
        }
    }
}

// Amounts go out as text and come back as doubles, which cannot hold most cents exactly; rounding
// value * 100 must still give the cents written. The list mixes the 32-bit limits, each pair of
// cents at several sizes, and scattered values.
TEST(CsvWriter, ASpreadsheetReadingTheFileKeepsEveryCent)
{
    CTempHome home;
    std::vector<std::unique_ptr<CItem>> items;
    std::vector<std::int32_t> amounts = {0, 1, 9, 10, 99, 100, 101, 2147483647, -2147483647 - 1, -1};
    // The largest sum is 21474835 * 100 + 99 = 2147483599, still below the 32-bit limit of
    // 2147483647.
    for (std::int32_t cents = 0; cents < 100; ++cents)
        for (std::int32_t whole : {0, 1, 999, 1000, 123456, 21474835})
            amounts.push_back(whole * 100 + cents);
    std::uint32_t seed = 12345;
    for (int i = 0; i < 5000; ++i) {
        // Unsigned arithmetic wraps without overflow, and the cast to a signed type brings in
        // negative amounts as well.
        seed = seed * 1664525u + 1013904223u;
        amounts.push_back(static_cast<std::int32_t>(seed));
    }
    for (std::size_t i = 0; i < amounts.size(); ++i)
        items.push_back(Entry("c,1", "memo, \"quoted\"", ADate(1994, 3, 1), amounts[i], i % 2 == 0));

    const auto rows = SpreadsheetCells(WriteAll(items));
    ASSERT_EQ(rows.size(), amounts.size() + 1);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Code", "Date", "Memo", "Debit", "Credit"}));
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const auto& cells = rows[i + 1];
        ASSERT_EQ(cells.size(), 5u) << i;
        EXPECT_EQ(cells[0], "c,1");
        EXPECT_EQ(cells[2], "memo, \"quoted\"");
        // Even indexes were written as debits and odd ones as credits; the other cell must be
        // empty, not zero.
        const std::string& number = i % 2 == 0 ? cells[3] : cells[4];
        EXPECT_TRUE((i % 2 == 0 ? cells[4] : cells[3]).empty());
        // A spreadsheet holds the cell as a double; the cents come back exactly.
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        // The number must be used up to its end: a thousands comma or a currency sign would stop
        // strtod early.
        EXPECT_EQ(*end, '\0') << number;
        EXPECT_EQ(std::llround(value * 100), amounts[i]) << number;
    }
}

// Exports of other finance programs, made up here: other delimiters, other
// names for the columns in another order, columns of their own.
TEST(CsvReader, TakesTheHeadersOtherProgramsWrite)
{
    CTempHome home;
    // All of these hold the same two entries. A negative single amount becomes a debit of 1250
    // without its sign. Payee and memo are joined with " - ", but an empty memo, or one equal to
    // the payee, leaves the payee alone. A zero beside a filled amount column counts as empty, and
    // columns such as category or Balance are passed over.
    const std::pair<const char*, std::string> cases[] = {
        {"semicolons, one signed amount",
         "\"date\";\"mode\";\"number\";\"payee\";\"comment\";\"amount\";\"category\"\r\n"
         "\"2025-01-05\";\"card\";\"7\";\"Shop\";\"bread; milk\";\"-12.50\";\"Food\"\r\n"
         "\"2025-01-06\";\"\";\"\";\"Employer\";\"\";\"1,000.00\";\"\"\r\n"},
        {"semicolons, decimal commas",
         "Date;Check;Description;Withdrawal;Deposit\n2025-01-05;7;\"Shop - bread; milk\";12,50;\n"
         "2025-01-06;;Employer;;1.000,00\n"},
        {"tabs, debit and credit",
         "Num\tPAYEE\tMemo\tDate\tDebit\tCredit\tBalance\n7\tShop\tbread; milk\t2025-01-05\t12.50\t\t-12.50\n"
         "\tEmployer\t\t2025-01-06\t\t1000\t987.50\n"},
        {"zeros in the other column",
         "Date,Check Number,Payee,Memo,Withdrawals,Deposits\n01/05/2025,7,Shop,bread; milk,12.50,0.00\n"
         "01/06/2025,,Employer,,0,\"1,000.00\"\n"},
        {"commas, code and amount",
         "Transaction ID,Date,Code,Name,Notes,Amount\nx1,2025-01-05,7,Shop,bread; milk,-12.5\nx2,2025-01-06,,Employer,Employer,+1000\n"},
    };
    for (const auto& [name, text] : cases) {
        CImportBatch batch = ReadCsv(text);
        ASSERT_TRUE(batch.IsGood()) << name << ": " << batch.Errors()[0];
        EXPECT_EQ(Describe(batch), "7|Shop - bread; milk|2025-1-5|1250|D;|Employer|2025-1-6|100000|C;") << name;
    }
}

TEST(CsvReader, ReadsDayFirstDatesAndNamesBadAmounts)
{
    CTempHome home;
    // 13.01.2025 can only be day first, and that settles the row before it too: 03.01.2025 is 3
    // January, not 1 March.
    const std::string text = "Date;Payee;Amount\n03.01.2025;a;-1,00\n13.01.2025;b;2\n";
    CImportBatch batch = ReadCsv(text);
    ASSERT_TRUE(batch.IsGood()) << batch.Errors()[0];
    EXPECT_EQ(Describe(batch), "|a|2025-1-3|100|D;|b|2025-1-13|200|C;");
    CImportOptions options;
    options.m_dates = EDateOrder::mdy;
    EXPECT_EQ(ReadCsv(text, options).Errors(),
              std::vector<std::string>{"Line 3: Date \"13.01.2025\" is not a date of the form MM/DD/YYYY."});
    // In a single Amount column the sign only picks the side, so the amount must fit without it:
    // 2147483648 cents is one too many, though a Debit column takes the same negative value. 1,005
    // counts as three decimals, not as a thousand and five.
    EXPECT_EQ(ReadCsv("Date;Amount\n01/02/2025;-21474836.48\n01/02/2025;1,005\n01/02/2025;\n").Errors(),
              (std::vector<std::string>{"Line 2: Amount \"-21474836.48\" is too large for an amount.",
                                        "Line 3: Amount \"1,005\" has more than two decimals.",
                                        "Line 4: The row has no amount in Amount."}));
}

// The second argument of Write turns the leading apostrophe off, and leaving it out keeps it on.
// The texts become UTF-8 either way.
TEST(CsvWriter, WithoutTheFormulaGuardWritesTextsAsTheyAre)
{
    std::vector<std::unique_ptr<CItem>> items;
    items.push_back(Entry("=1", "@Home", ADate(2025, 1, 5), 100, true));
    items.push_back(Entry("'x", "-caf\xE9", ADate(2025, 1, 6), 100, false));
    // These pointers only borrow from items, which must outlive the writing.
    std::vector<const CItem*> pointers;
    for (const auto& item : items)
        pointers.push_back(item.get());
    EXPECT_EQ(CCsvWriter::Write(pointers, false), "Code,Date,Memo,Debit,Credit\r\n=1,2025-01-05,@Home,1.00,\r\n"
                                                  "'x,2025-01-06,-caf\xC3\xA9,,1.00\r\n");
    EXPECT_EQ(CCsvWriter::Write(pointers), "Code,Date,Memo,Debit,Credit\r\n'=1,2025-01-05,'@Home,1.00,\r\n"
                                           "''x,2025-01-06,'-caf\xC3\xA9,,1.00\r\n");
}

// One file, several accounts, as programs that export a whole book write it.
TEST(CsvReader, TakesOneAccountOfSeveralWhenItIsChosen)
{
    CTempHome home;
    const std::string text = "Date,Account Name,Description,Amount\n2025-01-05,Checking,Shop,-12.50\n"
                             "2025-01-05,Groceries,Shop,12.50\n2025-01-06,checking,Pay,100\n2025-01-07,Checking\n";
    EXPECT_EQ(ReadCsv(text).Errors(), std::vector<std::string>{"Line 3: The file holds the entries of several accounts: "
                                                               "\"Checking\", \"Groceries\". Choose one with --account "
                                                               "NAME."});
    CImportOptions options;
    // Names are matched without regard to case, so this takes the rows of "Checking" and of
    // "checking" alike.
    options.m_strAccount = "CHECKING";
    EXPECT_EQ(ReadCsv(text, options).Errors(),
              std::vector<std::string>{"Line 5: The row has 2 fields where 4 are expected."});
    // Cuts off the short last row, which belongs to the chosen account and would otherwise refuse
    // the file.
    CImportBatch checking = ReadCsv(text.substr(0, text.rfind("2025-01-07")), options);
    ASSERT_TRUE(checking.IsGood()) << checking.Errors()[0];
    EXPECT_EQ(Describe(checking), "|Shop|2025-1-5|1250|D;|Pay|2025-1-6|10000|C;");
    options.m_strAccount = "Savings";
    EXPECT_EQ(ReadCsv(text, options).Errors(),
              std::vector<std::string>{"Line 1: The file holds no entries of the account \"Savings\"; it holds those "
                                       "of \"Checking\", \"Groceries\"."});
    // Choosing an account in a file without an account column is an error, rather than taking all
    // its rows.
    EXPECT_EQ(ReadCsv("Date,Amount\n2025-01-05,1\n", options).Errors(),
              std::vector<std::string>{"Line 1: The header names no account column (Account), which --account chooses by."});
    // An account column with a single name in it needs no choice.
    CImportBatch one = ReadCsv("Date,Account,Amount\n2025-01-05,Checking,1\n2025-01-06,Checking,2\n");
    EXPECT_EQ(one.Entries().size(), 2u);
    // Read in the same pass as the rows, the accounts still refuse the file
    // alone, before its dates that fit no one order.
    EXPECT_EQ(ReadCsv("Date,Account,Amount\n13/01/2025,A,1\n2025-01-14,B,x\n").Errors(),
              std::vector<std::string>{"Line 3: The file holds the entries of several accounts: \"A\", \"B\". "
                                       "Choose one with --account NAME."});
}

// Rows are finished once the first dates settle the order they are written
// in, and wait before: either way the entries keep the file's order and are
// read in the one order, the reasons come line by line, and a later date that
// conflicts refuses the file for that alone.
TEST(CsvReader, RowsReadBeforeAndAfterTheDateOrderSettlesAreReadAlike)
{
    CTempHome home;
    const std::string header = "Code,Date,Memo,Debit,Credit\n";
    const struct {
        std::string rows;
        std::string entries;
        std::vector<std::string> errors;
    } cases[] = {
        {"1,01/02/2025,a,1.00,\n2,02/03/2025,b,,2.00\n3,13/01/2025,c,,3.00\n4,04/05/2025,d,1.00,\n",
         "1|a|2025-2-1|100|D;2|b|2025-3-2|200|C;3|c|2025-1-13|300|C;4|d|2025-5-4|100|D;", {}},
        {"1,01/02/2025,a,x,\n2,13/01/2025,b,1.00,\n3,32/13/2025,c,1.00,\n4,02/02/2025,d,,y\n", "",
         {"Line 2: Debit \"x\" is not an amount.", "Line 4: Date \"32/13/2025\" is not a date of the form DD/MM/YYYY.",
          "Line 5: Credit \"y\" is not an amount."}},
        {"1,1994-03-01,a,1.00,\n2,1994-03-02,b,x,\n3,03/13/1994,c,1.00,\n4,1994-03-04,d,1,1\n", "",
         {"Line 4: The dates fit no single order: \"03/13/1994\" is not year-first as the dates before it are. "
          "Choose the order with --dates mdy, dmy or ymd."}},
        {"1,01/02/2025,a,1.00,\n2,03/04/2025,b,,x\n", "", {"Line 3: Credit \"x\" is not an amount."}},
        // A row refused as it is cut keeps nothing of the row before, whose
        // texts the record's buffers held.
        {"1,01/02/2025,\"a \"\"q\"\" " + std::string(20, 'b') + "\",1.00,\n\"" + std::string(64, 'x') + "\"\"y\"z,01/03/2025,m,1.00,\n", "",
         {"Line 3: Text follows a closing quote."}},
        {"1,01/02/2025,a,1.00,\n2,03/04/2025,b,,1\n", "1|a|2025-1-2|100|D;2|b|2025-3-4|100|C;", {}},
    };
    for (const auto& c : cases) {
        CImportBatch batch = ReadCsv(header + c.rows);
        EXPECT_EQ(batch.Errors(), c.errors) << c.rows;
        // A refused text is compared by its errors alone; its entries are left unchecked.
        if (c.errors.empty()) {
            EXPECT_EQ(Describe(batch), c.entries) << c.rows;
        }
    }
}

// A bad date named the form of the regional settings when no good date
// decided the order: where its year stands tells the form the file is in.
TEST(CsvReader, NamesTheFormTheFileIsReadInForABadDate)
{
    CTempHome home;
    // 13/45/2025 fits neither order and nothing before it decides, so the month-first form is
    // named. In the last case 31/01/2025 has settled day first, and 45/13/2025 is named by that
    // form.
    const std::pair<const char*, const char*> cases[] = {
        {"Date,Amount\n2025-13-45,2\n", "Line 2: Date \"2025-13-45\" is not a date of the form YYYY-MM-DD."},
        {"Date,Amount\n2025-01-03,1\n2025-13-45,2\n", "Line 3: Date \"2025-13-45\" is not a date of the form YYYY-MM-DD."},
        {"Date,Amount\n13/45/2025,2\n", "Line 2: Date \"13/45/2025\" is not a date of the form MM/DD/YYYY."},
        {"Date,Amount\n31/01/2025,1\n45/13/2025,2\n", "Line 3: Date \"45/13/2025\" is not a date of the form DD/MM/YYYY."},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(ReadCsv(text).Errors(), std::vector<std::string>{error}) << text;
}
