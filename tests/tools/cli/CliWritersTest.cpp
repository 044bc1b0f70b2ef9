#include "platform/core/CFileAccess.h"
#include "tests/tools/cli/CliLedgerFixture.h"

#include <thread>

namespace {

// Writers of one ledger run as real processes: each import is held between
// reading the ledger and replacing it as long as a large one takes.
class CliWriters : public CliLedgerFixture {
protected:
    static std::string Slowly(const std::string& args, int pauseMs = 400)
    {
        return "FOLVANE_TEST_IMPORT_PAUSE_MS=" + std::to_string(pauseMs) + " " + std::string(FOLVANE_CLI) + " " + args;
    }

    std::filesystem::path Csv(const char* name, const std::string& code, int count) const
    {
        std::string text = "Code,Date,Memo,Debit,Credit\n";
        for (int i = 0; i < count; ++i)
            text += code + ",1994-03-0" + std::to_string(1 + i % 9) + ",,1.00,\n";
        return WriteText(name, text);
    }
};

} // namespace

TEST_F(CliWriters, TwoImportsAtOnceBothLand)
{
    const auto ledger = SaveLedger("l.fvn", {MakeItem(ADate(1994, 1, 1), 100, false, "L")});
    const auto a = Csv("a.csv", "A", 5);
    const auto b = Csv("b.csv", "B", 7);
    const std::string both = "(" + Slowly("import " + Quote(ledger) + " --csv " + Quote(a)) + " & "
                             + Slowly("import " + Quote(ledger) + " --csv " + Quote(b)) + " & wait %1 && wait %2)";
    const int status = std::system((both + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string codes = Codes(ledger);
    EXPECT_EQ(codes.size(), 13u) << codes;
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 'A'), 5);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 'B'), 7);
}

TEST_F(CliWriters, ImportRefusesALedgerAWindowHoldsWithUnsavedChanges)
{
    const auto ledger = SaveLedger("l.fvn", {MakeItem(ADate(1994, 1, 1), 100, false, "L")});
    const std::string before = ReadFile(ledger);
    const auto a = Csv("a.csv", "A", 2);
    CLedgerDoc window;
    ASSERT_TRUE(window.OnOpenDocument(ledger).ok);
    window.AddItem(MakeItem(ADate(1994, 2, 1), 100, false, "W"));

    CliRun run = RunCli("import " + Quote(ledger) + " --csv " + Quote(a));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, ledger.string() + " is open in another copy of Folvane, with changes that are not saved yet.\n"
                           "Nothing was imported; " + ledger.string() + " is unchanged.\n");
    EXPECT_EQ(ReadFile(ledger), before);

    // Once saved, the window's entries are there to import into.
    ASSERT_TRUE(window.OnSaveDocument(ledger).ok);
    run = RunCli("import " + Quote(ledger) + " --csv " + Quote(a));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(Codes(ledger), "LWAA");
}

// A program that takes no lock puts a new ledger in place while the import
// works: the import refuses rather than replace it with the old entries.
TEST_F(CliWriters, ImportRefusesALedgerReplacedUnderIt)
{
    for (const bool existed : {true, false}) {
        const auto ledger = Path("l.fvn");
        std::filesystem::remove(ledger);
        if (existed)
            SaveLedger("l.fvn", {MakeItem(ADate(1994, 1, 1), 100, false, "L")});
        const auto a = Csv("a.csv", "A", 2);
        FILE* import = ::popen((Slowly("import " + Quote(ledger) + " --csv " + Quote(a), 800) + " 2>&1").c_str(), "r");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        CLedgerDoc replacing;
        replacing.AddItem(MakeItem(ADate(1994, 5, 1), 100, false, "R"));
        const std::vector<std::uint8_t> other = SaveToBytes(replacing);
        ASSERT_EQ(CFileAccess::WriteAtomically(ledger, other).error, EFileError::none);
        std::string out(4096, '\0');
        out.resize(std::fread(out.data(), 1, out.size(), import));
        EXPECT_EQ(WEXITSTATUS(::pclose(import)), 1) << out;
        EXPECT_EQ(out, "Unable to write to " + ledger.string() + ", another program changed it since it was read.\n");
        EXPECT_EQ(ReadFile(ledger), std::string(other.begin(), other.end())) << existed;
    }
}
