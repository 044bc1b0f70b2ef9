/*
 * Checks how show and export narrow a ledger by date and text, and how balances and totals follow
 * from what is left. Most tests share the ledger that SetUp saves; those that need special amounts
 * or texts save their own. Expected outputs are compared whole, so the order, the formats and the
 * Total line are all checked together.
 */
#include "tests/tools/cli/CliLedgerFixture.h"

namespace {

class CliRegister : public CliLedgerFixture {
protected:
    // The entries span two months and mix letter case, an accent, a credit and an empty code, so
    // that each filter below has something to keep and something to drop.
    void SetUp() override
    {
        m_ledger = SaveLedger("a.fvn", {
            MakeItem(ADate(1994, 3, 1), 45000, true, "101", "Rent"),
            MakeItem(ADate(1994, 3, 5), 1250, false, "7", "Caf\xE9"),
            MakeItem(ADate(1994, 4, 1), 300, true, "", "Coffee"),
            MakeItem(ADate(1994, 4, 2), 1000, true, "C1", "beans"),
        });
    }

    std::filesystem::path m_ledger;
};

} // namespace

TEST_F(CliRegister, ShowNarrowsTheEntriesAndTotalsWhatItShows)
{
    // Both ends of a date range are included. --match looks in code and memo and ignores case,
    // even for accented letters, but "e" does not find the \xE9 of "Caf\xE9". The balance starts
    // from zero at the first entry shown: with "A" from 3/2/94 it runs 12.50, then 12.50 - 10.00 =
    // 2.50, without the rent.
    const std::pair<std::string, std::string> cases[] = {
        {"--balance", "101\t3/1/94\tRent\t($450.00)\t($450.00)\n7\t3/5/94\tCaf\xC3\xA9\t$12.50\t($437.50)\n"
                      "\t4/1/94\tCoffee\t($3.00)\t($440.50)\nC1\t4/2/94\tbeans\t($10.00)\t($450.50)\nTotal:\t($450.50)\n"},
        {"--from 3/5/94 --to 4/1/94", "7\t3/5/94\tCaf\xC3\xA9\t$12.50\n\t4/1/94\tCoffee\t($3.00)\nTotal:\t$9.50\n"},
        {"--to 3/4/94", "101\t3/1/94\tRent\t($450.00)\nTotal:\t($450.00)\n"},
        {"--from 4/2/94", "C1\t4/2/94\tbeans\t($10.00)\nTotal:\t($10.00)\n"},
        {"--match c1 --balance", "C1\t4/2/94\tbeans\t($10.00)\t($10.00)\nTotal:\t($10.00)\n"},
        {"--match COFFEE", "\t4/1/94\tCoffee\t($3.00)\nTotal:\t($3.00)\n"},
        {"--match '\xC3\x89'", "7\t3/5/94\tCaf\xC3\xA9\t$12.50\nTotal:\t$12.50\n"},
        {"--balance --match A --from 3/2/94",
         "7\t3/5/94\tCaf\xC3\xA9\t$12.50\t$12.50\nC1\t4/2/94\tbeans\t($10.00)\t$2.50\nTotal:\t$2.50\n"},
        {"--match e", "101\t3/1/94\tRent\t($450.00)\n\t4/1/94\tCoffee\t($3.00)\nC1\t4/2/94\tbeans\t($10.00)\n"
                      "Total:\t($463.00)\n"},
        {"--match nothing", "Total:\t$0.00\n"},
        {"--from 4/2", "Total:\t$0.00\n"}, // the year left out is this year's
    };
    for (const auto& [options, expected] : cases) {
        CliRun run = RunCli("show " + Quote(m_ledger) + " " + options);
        // A filter that matches nothing is no failure: the status stays 0 and the total is zero.
        EXPECT_EQ(run.status, 0) << options;
        EXPECT_EQ(run.out, expected) << options;
    }
    for (const char* bad : {"--balance --balance", "--from", "--match", "--csv", "extra"})
        EXPECT_EQ(RunCli("show " + Quote(m_ledger) + " " + bad).status, 2) << bad;
}

TEST_F(CliRegister, DatesAreTypedInTheRegionalPicture)
{
    m_home.SetIntl("sShortDate=dd.MM.yyyy");
    CliRun run = RunCli("show " + Quote(m_ledger) + " --from 05.03.1994 --to 01.04.1994");
    // Only the date picture was set, so amounts keep the dollar format.
    EXPECT_EQ(run.out, "7\t05.03.1994\tCaf\xC3\xA9\t$12.50\n\t01.04.1994\tCoffee\t($3.00)\nTotal:\t$9.50\n");
    run = RunCli("export " + Quote(m_ledger) + " --qif --from 05.03.1994 --to 01.04.1994");
    // The picture governs how the options are typed, not what is written: QIF keeps MM/DD/YYYY,
    // and CSV below keeps YYYY-MM-DD.
    EXPECT_EQ(run.out, "!Type:Bank\r\nD03/05/1994\r\nT12.50\r\nN7\r\nMCaf\xC3\xA9\r\n^\r\nD04/01/1994\r\nT-3.00\r\nMCoffee\r\n^\r\n");
    run = RunCli("export " + Quote(m_ledger) + " --csv --to 01.03.1994");
    EXPECT_EQ(run.out, "Code,Date,Memo,Debit,Credit\r\n101,1994-03-01,Rent,450.00,\r\n");
}

// The balance and the total are summed exactly: a sum past the largest amount
// is shown as it is, and comes back with the next debit.
TEST_F(CliRegister, BalancesAreSummedExactly)
{
    const auto ledger = SaveLedger("big.fvn", {
        MakeItem(ADate(1994, 3, 1), 2147483647, false),
        MakeItem(ADate(1994, 3, 2), 2147483647, false),
        MakeItem(ADate(1994, 3, 3), 2147483647, true),
    });
    CliRun run = RunCli("show " + Quote(ledger) + " --balance");
    // Two credits of 2147483647 cents make 4294967294, more than a signed 32-bit amount holds. A
    // sum stopped at the limit would end at zero after the debit instead of at $21,474,836.47.
    EXPECT_EQ(run.out, "\t3/1/94\t\t$21,474,836.47\t$21,474,836.47\n\t3/2/94\t\t$21,474,836.47\t$42,949,672.94\n"
                       "\t3/3/94\t\t($21,474,836.47)\t$21,474,836.47\nTotal:\t$21,474,836.47\n");
}

TEST_F(CliRegister, ExportWithoutTheFormulaGuardKeepsTheTexts)
{
    const auto ledger = SaveLedger("g.fvn", {MakeItem(ADate(1994, 3, 1), 100, true, "=1", "@Home")});
    // The guard puts an apostrophe before a text that starts with = or @, so that a spreadsheet
    // does not take it for a formula. With the option both texts leave unchanged.
    EXPECT_EQ(RunCli("export " + Quote(ledger) + " --csv --no-formula-guard").out,
              "Code,Date,Memo,Debit,Credit\r\n=1,1994-03-01,@Home,1.00,\r\n");
    EXPECT_EQ(RunCli("export " + Quote(ledger) + " --csv").out, "Code,Date,Memo,Debit,Credit\r\n'=1,1994-03-01,'@Home,1.00,\r\n");
}
