/*
 * Runs the command-line tool's import and export on files in a temporary folder and checks the
 * exit status, the printed text and the ledger left behind. Most messages are compared word for
 * word, so rewording one in the program means changing it here. Status 1 stands for work that was
 * refused and 2 for a command line that was not accepted. Where a test runs several imports into
 * one ledger, each builds on what the last one left, so their order matters.
 */
#include "model/CLedgerDoc.h"
#include "tests/model/LedgerFixture.h"
#include "tests/support/CTempHome.h"
#include "tests/tools/cli/CliRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include "tests/tools/cli/CliLedgerFixture.h"
#include <sys/stat.h>

namespace {

class CliInterchange : public CliLedgerFixture {};

} // namespace

TEST_F(CliInterchange, ExportThenImportGivesTheSameLedger)
{
    // The entries are picked to strain the text formats: a debit of zero, the largest 32-bit
    // amount, codes starting with = or an apostrophe, a memo with a comma, quotes and bytes above
    // 0x7F, and one with spaces at both ends.
    const auto original = SaveLedger("a.fvn", {
        MakeItem(ADate(1994, 3, 1), 45000, true, "101", "Rent"),
        MakeItem(ADate(1994, 3, 1), 0, true, "=2", "Caf\xE9, \"Le Bon\" \x80"),
        MakeItem(ADate(1994, 12, 25), 2147483647, false, "", " lead and trail "),
        MakeItem(ADate(2049, 2, 28), 1, false, "'x", "-5"),
    });
    for (const char* format : {"--csv", "--qif"}) {
        const auto exported = Path("out.txt");
        const auto copy = Path("copy.fvn");
        // Each format must start without a ledger. With the copy of the first pass still there,
        // the second import would add to it and report 8 entries held instead of 4.
        std::filesystem::remove(copy);
        ASSERT_EQ(RunCli("export " + Quote(original) + " " + format + " >" + Quote(exported)).status, 0);
        CliRun run = RunCli("import " + Quote(copy) + " " + format + " " + Quote(exported));
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "Imported 4 entries; the ledger holds 4.\n");
        // Comparing the files byte for byte also covers the order of the entries and fields that
        // the messages do not show.
        EXPECT_EQ(ReadFile(copy), ReadFile(original)) << format;
    }
}

TEST_F(CliInterchange, ImportFilesEachEntryAfterThoseOfItsDate)
{
    const auto ledger = SaveLedger("a.fvn", {
        MakeItem(ADate(1994, 3, 1), 100, true, "A"),
        MakeItem(ADate(1994, 3, 5), 100, true, "B"),
    });
    // The rows are out of date order on purpose. C goes behind B on 5 March, D behind A on 1
    // March, and E on 3 March between the two days, which turns AB into ADEBC.
    const auto csv = WriteText("in.csv", "Code,Date,Memo,Debit,Credit\r\n"
                                         "C,1994-03-05,,1.00,\r\nD,1994-03-01,,,2.00\r\nE,1994-03-03,,1.00,\r\n");
    ASSERT_EQ(RunCli("import " + Quote(ledger) + " --csv " + Quote(csv)).status, 0);
    EXPECT_EQ(Codes(ledger), "ADEBC");
    // F joins 1 March behind A and D, and G joins 5 March behind B and C, so entries from an
    // earlier import keep their place before new ones of the same date.
    const auto qif = WriteText("in.qif", "!Type:Bank\nD03/01/1994\nT-1\nNF\n^\nD03/05/1994\nT1\nNG\n^\n");
    ASSERT_EQ(RunCli("import " + Quote(ledger) + " --qif " + Quote(qif)).status, 0);
    EXPECT_EQ(Codes(ledger), "ADFEBCG");
    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(ledger).ok);
    // Debits count as negative: A, B, C, E and F take away 500 together, D adds 200 and G adds
    // 100, leaving -200.
    EXPECT_EQ(doc.GetTotal().GetAmount(), -100 - 100 - 100 + 200 - 100 - 100 + 100);
}

TEST_F(CliInterchange, BadRowsAreNamedAndTheLedgerIsNotTouched)
{
    const auto ledger = SaveLedger("a.fvn", {MakeItem(ADate(1994, 3, 1), 100, true, "A")});
    const std::string before = ReadFile(ledger);
    const auto csv = WriteText("in.csv", "Code,Date,Memo,Debit,Credit\n1,1994-03-01,a,1.00,\n2,1994-13-01,b,1.00,\n"
                                         "3,1994-03-01,c,1.00,1.00\n");
    CliRun run = RunCli("import " + Quote(ledger) + " --csv " + Quote(csv));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Line 3: Date \"1994-13-01\" is not a date of the form YYYY-MM-DD.\n"
                       "Line 4: The row has amounts in both Debit and Credit.\n"
                       "Nothing was imported; " + ledger.string() + " is unchanged.\n");
    EXPECT_EQ(ReadFile(ledger), before);

    const auto missing = Path("new.fvn");
    // The CSV file is given as QIF so that the import fails on its header, this time with a ledger
    // that does not exist yet and must not be created by the failure.
    run = RunCli("import " + Quote(missing) + " --qif " + Quote(csv));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Line 1: The header !Type:Bank is missing.\nNothing was imported; " + missing.string()
                           + " is unchanged.\n");
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The two files are the ledger and the CSV; a temporary file left behind by either failed
    // import would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_home.Path()), {}), 2);
}

TEST_F(CliInterchange, ImportKeepsToTheLedgerLimit)
{
    // Written record by record: adding this many entries one at a time is slow.
    std::vector<std::uint8_t> bytes = {'F', 'O', 'L', 'V', 0xFE, 0x7F};
    // The vector already holds the bytes that open the file, so the records written through the
    // archive have to follow them.
    CArchive ar(bytes);
    // One item is serialized again and again, which gives identical records without building an
    // object for each.
    std::unique_ptr<CItem> item(MakeItem(ADate(1994, 3, 1), 1, true));
    for (int i = 0; i < CLedgerDoc::kMaxItems - 1; ++i)
        item->Serialize(ar);
    const auto ledger = WriteText("full.fvn", std::string(bytes.begin(), bytes.end()));
    const std::string before = ReadFile(ledger);
    // With 32766 entries held there is room for one more. Two would make 32768, and the import
    // must then take neither instead of filling the last place.
    const auto two = WriteText("two.csv", "Code,Date,Memo,Debit,Credit\n1,1994-03-02,,1,\n2,1994-03-02,,1,\n");
    CliRun run = RunCli("import " + Quote(ledger) + " --csv " + Quote(two));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "The ledger holds 32766 entries and " + two.string() + " adds 2, but a ledger can hold at most 32,767.\n"
                       "Nothing was imported; " + ledger.string() + " is unchanged.\n");
    EXPECT_EQ(ReadFile(ledger), before);
    // A single entry brings the ledger to exactly 32767, which is still allowed. Its date is a day
    // after the others, so it must end up at the last index.
    const auto one = WriteText("one.csv", "Code,Date,Memo,Debit,Credit\nlast,1994-03-02,,1,\n");
    run = RunCli("import " + Quote(ledger) + " --csv " + Quote(one));
    EXPECT_EQ(run.status, 0) << run.out;
    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(ledger).ok);
    EXPECT_EQ(doc.GetItemCount(), CLedgerDoc::kMaxItems);
    EXPECT_EQ(doc.GetItem(CLedgerDoc::kMaxItems - 1)->m_strCode, "last");
}

TEST_F(CliInterchange, FailuresPrintTheProgramsMessages)
{
    const auto ledger = SaveLedger("a.fvn", {});
    const auto bad = WriteText("bad.fvn", "NOPE");
    const auto csv = WriteText("in.csv", "Code,Date,Memo,Debit,Credit\n");
    const auto none = Path("none.csv");
    const std::string notFound = "\nCannot find this file.\nPlease verify that the correct path and file name are given.\n";
    // A missing ledger is no error for import, which creates it, but a missing folder on the way
    // to it is, as the last case shows. For export a missing ledger is an error as well.
    const std::pair<std::string, std::string> cases[] = {
        {"import " + Quote(ledger) + " --csv " + Quote(none), none.string() + notFound},
        {"import " + Quote(bad) + " --csv " + Quote(csv), "Unexpected file format.\n"},
        {"export " + Quote(bad) + " --qif", "Unexpected file format.\n"},
        {"export " + Quote(Path("none.fvn")) + " --csv", Path("none.fvn").string() + notFound},
        {"import " + Quote(Path("no/such/dir.fvn")) + " --csv " + Quote(csv),
         Path("no/such/dir.fvn").string() + notFound},
    };
    for (const auto& [args, message] : cases) {
        CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 1) << args;
        EXPECT_EQ(run.out, message) << args;
    }
    // The import into this file failed, so its four bytes must still be there.
    EXPECT_EQ(ReadFile(bad), "NOPE");
    // These lack a format, name an unknown one, leave out the input or use an unknown command, so
    // they end with status 2 rather than the 1 of the cases above.
    for (const char* args : {"export", "export a.fvn", "export a.fvn --xls", "import a.fvn --csv", "print a.fvn"})
        EXPECT_EQ(RunCli(args).status, 2) << args;
}

TEST_F(CliInterchange, SkipDuplicatesCountsEachEntryOnce)
{
    const auto ledger = SaveLedger("a.fvn", {
        MakeItem(ADate(2025, 1, 5), 350, true, "", "Coffee"),
        MakeItem(ADate(2025, 1, 6), 1000, false, "7", "Refund"),
    });
    // Against one coffee in the ledger: two in the file bring one more, and
    // so do a coffee with a code and one in other letters, whose match is
    // taken; an entry that differs in its sign or date is no duplicate.
    const auto qif = WriteText("in.qif", "!Type:Bank\n"
                                         "D01/05/2025\nT-3.50\nMCoffee\n^\nD01/05/2025\nT-3.50\nMCoffee\n^\n"
                                         "D01/05/2025\nT3.50\nMCoffee\n^\nD01/05/2025\nT-3.50\nN1\nMCoffee\n^\n"
                                         "D01/05/2025\nT-3.50\nMcoffee\n^\nD01/07/2025\nT-3.50\nMCoffee\n^\n"
                                         "D01/06/2025\nT10\nN7\nMRefund\n^\n");
    // Seven entries come in. One coffee and the refund find their match, the other five are added,
    // and 2 + 5 makes 7.
    CliRun run = RunCli("import " + Quote(ledger) + " --qif " + Quote(qif) + " --skip-duplicates");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Imported 5 entries and passed over 2 the ledger already held; the ledger holds 7.\n");
    // The same file again: the ledger now has a separate entry to answer for each of the seven, so
    // nothing is added. The option is also accepted ahead of the format here.
    run = RunCli("import " + Quote(ledger) + " --skip-duplicates --qif " + Quote(qif));
    EXPECT_EQ(run.out, "Imported 0 entries and passed over 7 the ledger already held; the ledger holds 7.\n");
    const auto csv = WriteText("in.csv", "Date,Memo,Amount\n2025-01-05,Coffee,-3.50\n2025-01-05,Coffee,-3.50\n"
                                         "2025-01-05,Coffee,-3.50\n");
    run = RunCli("import " + Quote(ledger) + " --csv " + Quote(csv) + " --skip-duplicates");
    // The coffee with a code and the one in other letters answer for these now.
    EXPECT_EQ(run.out, "Imported 0 entries and passed over 3 the ledger already held; the ledger holds 7.\n");
    // Without the option no matching is done, and the same three rows are added to the 7 entries.
    run = RunCli("import " + Quote(ledger) + " --csv " + Quote(csv));
    EXPECT_EQ(run.out, "Imported 3 entries; the ledger holds 10.\n");
}

// What peers change on the way back: they trim memos, drop codes and may
// change letter case. Re-importing their export added every such entry again.
TEST_F(CliInterchange, SkipDuplicatesKnowsAnEntryAPeerGivesBack)
{
    // Date and amount agree in each case, so code and memo alone decide. An empty code on either
    // side fits any code, while two different codes do not match. Spaces around a memo are
    // ignored, but those inside it count. In the accented case the ledger has one byte for a
    // letter, such as E9, and the file has UTF-8 capitals, such as C3 89, so the match must hold
    // across both encoding and case.
    const struct {
        const char* code; // the ledger's entry
        const char* memo;
        const char* fields; // the incoming entry's N and M lines
        bool duplicate;
    } cases[] = {
        {"101", "Rent ", "N101\nMRent\n", true},
        {"101", "  Rent\t", "N101\nMRent\n", true},
        {"101", "Rent", "MRent\n", true},
        {"", "Rent", "N101\nMRent\n", true},
        {"101", "Rent", "N101\nMRENT\n", true},
        {"101", "Caf\xE9 cr\xE8me", "N101\nMCAF\xC3\x89 CR\xC3\x88ME\n", true},
        {"101", "", "N101\n", true},
        {"101", "Rent", "N102\nMRent\n", false},
        {"101", "Rent", "MRent 101\n", false},
        {"101", "Rent", "N101\nMRen t\n", false},
        {"101", "Rent", "N101\nMRents\n", false},
    };
    for (const auto& c : cases) {
        const auto ledger = SaveLedger("dup.fvn", {MakeItem(ADate(2025, 1, 5), 45000, true, c.code, c.memo)});
        const auto qif = WriteText("dup.qif", std::string("!Type:Bank\nD01/05/2025\nT-450.00\n") + c.fields + "^\n");
        const CliRun run = RunCli("import " + Quote(ledger) + " --qif " + Quote(qif) + " --skip-duplicates");
        EXPECT_EQ(run.out, c.duplicate ? "Imported 0 entries and passed over 1 the ledger already held; the ledger holds 1.\n"
                                       : "Imported 1 entry and passed over 0 the ledger already held; the ledger holds 2.\n")
            << c.code << "|" << c.memo << " against " << c.fields;
    }
}

// Codes decide only who answers for whom: every incoming entry the ledger
// can answer for is passed over, and an exact copy pairs with its own.
TEST_F(CliInterchange, SkipDuplicatesPairsEveryEntryTheLedgerAnswersFor)
{
    // Taking matches greedily in file order would fail the first case: if the incoming entry
    // without a code took the ledger's one without a code, 102 would be left facing 101, which
    // cannot answer for it. In the last case 102 pairs with 102, and 103 is imported because 101
    // does not fit it.
    const struct {
        std::vector<const char*> ledger; // the codes of equal entries
        std::vector<const char*> incoming;
        std::size_t imported;
        const char* codes; // of the ledger afterwards, in its order
    } cases[] = {
        // "" answers for 102 only if the other "" takes 101.
        {{"", "101"}, {"", "102"}, 0, "101"},
        {{"101", ""}, {"102", ""}, 0, "101"},
        // One to answer for two: the copy without a code is the one passed over.
        {{""}, {"", "1"}, 1, "1"},
        {{""}, {"1", ""}, 1, "1"},
        {{"101"}, {"", "101"}, 1, "101"},
        {{"101", "102"}, {"102", "103"}, 1, "101102103"},
    };
    for (const auto& c : cases) {
        std::vector<CItem*> items;
        for (const char* code : c.ledger)
            items.push_back(MakeItem(ADate(2025, 1, 5), 45000, true, code, "Rent"));
        const auto ledger = SaveLedger("pairs.fvn", items);
        std::string qif = "!Type:Bank\n";
        // An entry with an empty code gets no N line at all.
        for (const char* code : c.incoming)
            qif += std::string("D01/05/2025\nT-450.00\n") + (*code ? std::string("N") + code + "\n" : "") + "MRent\n^\n";
        const CliRun run = RunCli("import " + Quote(ledger) + " --qif " + Quote(WriteText("pairs.qif", qif))
                                  + " --skip-duplicates");
        // Both counts follow from the table. In the last case 2 come in and 1 is imported, so 1 is
        // passed over and the ledger holds 2 + 1 = 3.
        const std::size_t passed = c.incoming.size() - c.imported;
        const std::size_t holds = c.ledger.size() + c.imported;
        EXPECT_EQ(run.out, "Imported " + std::to_string(c.imported) + (c.imported == 1 ? " entry" : " entries")
                               + " and passed over " + std::to_string(passed) + " the ledger already held; the ledger holds "
                               + std::to_string(holds) + ".\n")
            << qif;
        // An empty code adds nothing to this string, so "101" can stand for two entries; the count
        // in the message above tells such ledgers apart.
        EXPECT_EQ(Codes(ledger), c.codes) << qif;
    }
}

TEST_F(CliInterchange, SaysHowManyOpeningBalancesItPassedOver)
{
    // The first transaction is a zero opening balance whose L line names the account itself, and
    // it is left out of the ledger even without --skip-duplicates. The fuel purchase is the one
    // entry imported.
    const auto qif = WriteText("kmm.qif", "!Account\nNChecking\nTBank\n^\n!Type:Bank\n"
                                          "D01/01/2025\nT0.00\nPOpening Balance\nL[Checking]\n^\n"
                                          "D01/06/2025\nT-42.10\nPShell Oil\nMfuel for trip\n^\n");
    const auto ledger = Path("kmm.fvn");
    CliRun run = RunCli("import " + Quote(ledger) + " --qif " + Quote(qif));
    EXPECT_EQ(run.out, "Imported 1 entry and passed over 1 opening balance; the ledger holds 1.\n");
    // The purchase is now a duplicate and the balance is left out as before. The two reasons are
    // counted separately, not added up to 2.
    run = RunCli("import " + Quote(ledger) + " --qif " + Quote(qif) + " --skip-duplicates");
    EXPECT_EQ(run.out, "Imported 0 entries and passed over 1 the ledger already held and 1 opening balance; the "
                       "ledger holds 1.\n");
}

TEST_F(CliInterchange, ImportOptionsAreChecked)
{
    const auto ledger = Path("a.fvn");
    const auto qif = WriteText("in.qif", "!Type:Bank\nD03/01/2025\nT1\n^\n");
    // 03/01/2025 can be read two ways, and dmy must make it 3 January. Without the option, the QIF
    // dates in the tests above are read month first.
    CliRun run = RunCli("import " + Quote(ledger) + " --qif " + Quote(qif) + " --dates dmy");
    EXPECT_EQ(run.status, 0) << run.out;
    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(ledger).ok);
    EXPECT_EQ(doc.GetItem(0)->m_date, ADate(2025, 1, 3));
    // Each string is added to a command that already has --qif, so the third case gives more than
    // one format and the last gives the same option twice.
    for (const char* bad : {"--dates dym", "--dates", "--csv x --qif y", "--account", "--skip-duplicates --skip-duplicates"})
        EXPECT_EQ(RunCli("import " + Quote(ledger) + " --qif " + Quote(qif) + " " + bad).status, 2) << bad;
    // Here the date order itself is well formed, but it is not accepted together with --ofx.
    EXPECT_EQ(RunCli("import " + Quote(ledger) + " --ofx " + Quote(qif) + " --dates mdy").status, 2);
}

// A pipe or a device as the input or the ledger is refused at once: nothing
// is waited on, read without end, or replaced.
TEST_F(CliInterchange, ImportTakesRegularFilesOnly)
{
    const auto ledger = SaveLedger("a.fvn", {});
    const auto before = ReadFile(ledger);
    const auto csv = WriteText("in.csv", "Code,Date,Memo,Debit,Credit\n1,1994-03-01,a,1,\n");
    const auto pipe = Path("pipe");
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does, so an import that tried would hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"import " + Quote(ledger) + " --csv " + Quote(pipe), "Unable to read from " + pipe.string() + ", it is not a regular file.\n"},
        {"import " + Quote(ledger) + " --qif /dev/zero", "Unable to read from /dev/zero, it is not a regular file.\n"},
        {"import " + Quote(pipe) + " --csv " + Quote(csv), "Unable to read from " + pipe.string() + ", it is not a regular file.\n"},
    };
    for (const auto& [args, message] : cases) {
        CliRun run = RunCli(args, 5);
        EXPECT_EQ(run.status, 1) << args;
        EXPECT_EQ(run.out, message) << args;
    }
    EXPECT_EQ(ReadFile(ledger), before);
    // A save that puts a new file in place of the old would have turned the pipe into a regular
    // file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}
