/*
 * Runs show on ledgers and checks the text it prints, from regional formats and exact totals to
 * escaped control characters and refused files. Some ledgers are written as raw bytes, which ties
 * the test to the file format itself, while others are built with CLedgerDoc where the contents
 * matter more. Regional settings come from the win.ini in the temporary folder, which a test may
 * rewrite between two runs because each run starts the tool afresh.
 */
#include "model/CLedgerDoc.h"
#include "tests/support/CTempHome.h"
#include "tests/tools/cli/CliRun.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& b)
{
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Rent: debit 450.00 on 1 March 1994; "Caf\xE9" credit 12.50 on 25 December 1994 with "\x80".
const std::vector<std::uint8_t> kLedger = {
    'F', 'O', 'L', 'V', 0x02, 0x00,
    0x01, '7', 0x04, 'C', 'a', 'f', 0xE9, 0x19, 0x0C, 0xCA, 0x07, 0x01, 0x80, 0xE2, 0x04, 0x00, 0x00, 0x00,
    0x03, 0x31, 0x30, 0x31, 0x04, 0x52, 0x65, 0x6E, 0x74, 0x01, 0x03, 0xCA, 0x07, 0x01, 0x24, 0xC8, 0xAF, 0x00, 0x00, 0x01,
};

} // namespace

TEST(CliShow, PrintsEntriesAndTotalInTheRegionalFormats)
{
    CTempHome home;
    auto path = home.Path() / "a.fvn";
    WriteBytes(path, kLedger);
    CliRun run = RunCli("show '" + path.string() + "'");
    EXPECT_EQ(run.status, 0);
    // The file stores the December entry first, but show lists by date, so the rent leads. The
    // total is 12.50 - 450.00 = -437.50.
    EXPECT_EQ(run.out, "101\t3/1/94\tRent\t($450.00)\n7\t12/25/94\tCaf\xC3\xA9\t$12.50\nTotal:\t($437.50)\n");

    // iCurrency=3 puts the symbol behind the number with a space, and iNegCurr=8 does the same
    // with a leading minus in place of the brackets.
    home.SetIntl("sCurrency=\xE2\x82\xAC\niCurrency=3\niNegCurr=8\nsDecimal=,\nsThousand=.\nsShortDate=dd.MM.yyyy");
    run = RunCli("show '" + path.string() + "'");
    EXPECT_EQ(run.out, "101\t01.03.1994\tRent\t-450,00 \xE2\x82\xAC\n7\t25.12.1994\tCaf\xC3\xA9\t12,50 \xE2\x82\xAC\n"
                       "Total:\t-437,50 \xE2\x82\xAC\n");
}

// The Total line is exact whatever the order of the entries; a total past the
// range of one amount shows every digit.
TEST(CliShow, TheTotalIsExactInAnyOrderOfTheEntries)
{
    constexpr std::int32_t kMax = 2147483647;
    struct Case {
        std::vector<std::pair<std::int32_t, bool>> entries; // amount, debit; 1 March onwards
        const char* total;
    };
    // The first two cases hold the same amounts in a different order; a running sum cut off at the
    // limit would give them different totals. Three times 2147483647 is 6442450941 cents. In the
    // last case a debit of the lowest 32-bit value counts as a credit of 2147483648 cents, which
    // has no 32-bit form.
    const Case cases[] = {
        {{{kMax, true}, {kMax, true}, {kMax, false}}, "Total:\t($21,474,836.47)\n"},
        {{{kMax, false}, {kMax, true}, {kMax, true}}, "Total:\t($21,474,836.47)\n"},
        {{{kMax, false}, {kMax, false}, {kMax, false}}, "Total:\t$64,424,509.41\n"},
        {{{-kMax - 1, true}}, "Total:\t$21,474,836.48\n"},
    };
    CTempHome home;
    for (const Case& c : cases) {
        CLedgerDoc doc;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            auto* item = new CItem;
            // One day later for each entry, so that the ledger keeps the order of the case.
            item->m_date = ADate(1994, 3, static_cast<std::uint8_t>(1 + i));
            item->m_amount.SetAmount(c.entries[i].first);
            item->m_bDebit = c.entries[i].second ? 1 : 0;
            doc.AddItem(item);
        }
        const auto path = home.Path() / "order.fvn";
        ASSERT_TRUE(doc.OnSaveDocument(path).ok);
        const CliRun run = RunCli("show '" + path.string() + "'");
        EXPECT_EQ(run.status, 0);
        // Checked first because the subtraction below is unsigned: with a shorter output it would
        // wrap around, and substr would throw.
        ASSERT_GE(run.out.size(), std::string(c.total).size());
        EXPECT_EQ(run.out.substr(run.out.size() - std::string(c.total).size()), c.total);
    }
}

// A win.ini that an editor began with a byte-order mark keeps its settings.
TEST(CliShow, AWinIniWithAByteOrderMarkKeepsItsSettings)
{
    CTempHome home;
    auto path = home.Path() / "a.fvn";
    WriteBytes(path, kLedger);
    for (const char* lineEnd : {"\n", "\r\n"}) {
        // If the mark were taken as part of the first line, the section name would not be
        // recognised and the defaults would show. Both line endings are tried, since a carriage
        // return left on a value would spoil it.
        home.WriteFile("win.ini", std::string("\xEF\xBB\xBF[intl]") + lineEnd + "sShortDate=dd.MM.yyyy" + lineEnd
                                      + "sDecimal=," + lineEnd + "sThousand=." + lineEnd);
        const CliRun run = RunCli("show '" + path.string() + "'");
        // The symbol and the brackets stay at their defaults, as the file sets only the date and
        // the separators.
        EXPECT_EQ(run.out, "101\t01.03.1994\tRent\t($450,00)\n7\t25.12.1994\tCaf\xC3\xA9\t$12,50\nTotal:\t($437,50)\n");
    }
}

TEST(CliShow, FailuresPrintTheProgramsMessage)
{
    CTempHome home;
    auto bad = home.Path() / "bad.fvn";
    WriteBytes(bad, {'N', 'O', 'P', 'E'});
    CliRun run = RunCli("show '" + bad.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Unexpected file format.\n");
    run = RunCli("show '" + (home.Path() / "none.fvn").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Cannot find this file."), std::string::npos);
}

// Whatever a code or memo holds, each entry is one line and the total is the
// last: control characters are shown escaped, never passed to the terminal.
TEST(CliShow, ControlCharactersAreShownEscaped)
{
    CTempHome home;
    // A backslash is doubled, so the path C:\new cannot be confused with an escaped line feed. The
    // explicit length 8 keeps the zero byte, at which a plain literal would end. The five bytes of
    // the "c1" case have no character in Windows-1252 and appear as hex, while \x80 is the euro
    // sign there and is shown as such.
    struct Case {
        std::string text; // Windows-1252
        const char* shown; // UTF-8
    } cases[] = {
        {"forged\nTotal:\t$1,000,000.00", "forged\\nTotal:\\t$1,000,000.00"},
        {"\x1B]0;owned\x07\x1B[2J", "\\x1B]0;owned\\x07\\x1B[2J"},
        {"C:\\new\\table", "C:\\\\new\\\\table"},
        {"cr\rlf\r\n", "cr\\rlf\\r\\n"},
        {std::string("nul\0del\x7F", 8), "nul\\x00del\\x7F"},
        {"c1\x81\x8D\x8F\x90\x9D", "c1\\x81\\x8D\\x8F\\x90\\x9D"},
        {"Caf\xE9 \x80 \x93quoted\x94", "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D"},
    };
    CLedgerDoc doc;
    std::string expected;
    for (const Case& c : cases) {
        auto* item = new CItem;
        item->m_strCode = c.text;
        item->m_strMemo = c.text;
        item->m_date = ADate(1994, 3, 1);
        item->m_amount.SetAmount(100);
        item->m_bDebit = 0;
        doc.AddItem(item);
        expected += std::string(c.shown) + "\t3/1/94\t" + c.shown + "\t$1.00\n";
    }
    // Seven credits of 1.00, one for each case.
    expected += "Total:\t$7.00\n";
    const auto path = home.Path() / "odd.fvn";
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    CliRun run = RunCli(Quote(path.string()).insert(0, "show "));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);

    // The currency symbol and date picture of the regional settings too.
    home.SetIntl("sCurrency=\"\x1B[\"\nsShortDate=\"d\tm\"");
    run = RunCli("show " + Quote(path.string()));
    // Seven entries and the total make eight line feeds, so settings that hold control characters
    // add no line.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 8);
    // The escape character in the currency symbol must not reach the output raw.
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
}

// A device or a pipe is refused at once, not read without end or waited on.
TEST(CliShow, WhatIsNotARegularFileIsRefused)
{
    CTempHome home;
    const auto pipe = home.Path() / "pipe.fvn";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& path : {std::string("/dev/zero"), pipe.string()}) {
        // A read of /dev/zero would never end, and a pipe without a writer would block on opening;
        // after 5 seconds the tool is killed and the status check fails, so the test itself cannot
        // hang.
        CliRun run = RunCli("show " + Quote(path), 5);
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_EQ(run.out, "Unable to read from " + path + ", it is not a regular file.\n");
    }
}
