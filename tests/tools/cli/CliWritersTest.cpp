#include "platform/core/CFileAccess.h"
#include "platform/core/CPreviousVersions.h"
#include "tests/tools/cli/CliLedgerFixture.h"

#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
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

namespace {

// The lines of versions, each cut at its tabs, the time left out.
std::vector<std::string> Versions(const std::filesystem::path& ledger)
{
    const CliRun run = RunCli("versions " + Quote(ledger.string()));
    EXPECT_EQ(run.status, 0) << run.out;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) {
        const std::size_t time = line.find('\t');
        const std::size_t count = line.find('\t', time + 1);
        EXPECT_EQ(count - time - 1, 19u) << "YYYY-MM-DD HH:MM:SS in " << line;
        lines.push_back(line.substr(0, time) + " " + line.substr(count + 1));
    }
    return lines;
}

} // namespace

// Every writer keeps the version it replaces; restore brings one back and
// keeps the one it replaces in turn.
TEST_F(CliWriters, EachSaveKeepsTheVersionItReplacesAndRestoreBringsItBack)
{
    const auto ledger = SaveLedger("l.fvn", {MakeItem(ADate(1994, 1, 1), 100, false, "L")});
    EXPECT_EQ(RunCli("versions " + Quote(ledger.string())).out, "No previous versions of " + ledger.string() + " are kept.\n");
    ASSERT_EQ(RunCli("import " + Quote(ledger) + " --csv " + Quote(Csv("a.csv", "A", 2))).status, 0);
    EXPECT_EQ(Versions(ledger), (std::vector<std::string>{"1 1\t$1.00"}));

    CLedgerDoc window;
    ASSERT_TRUE(window.OnOpenDocument(ledger).ok);
    while (window.GetItemCount() > 0)
        window.DeleteItem(0);
    ASSERT_TRUE(window.OnSaveDocument(ledger).ok);
    EXPECT_EQ(Versions(ledger), (std::vector<std::string>{"1 3\t($1.00)", "2 1\t$1.00"}));

    CliRun run = RunCli("restore " + Quote(ledger) + " 1");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Restored version 1; the ledger holds 3.\n");
    EXPECT_EQ(Codes(ledger), "LAA");
    EXPECT_EQ(Versions(ledger), (std::vector<std::string>{"1 0\t$0.00", "2 3\t($1.00)", "3 1\t$1.00"}));

    run = RunCli("restore " + Quote(ledger) + " 4");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, ledger.string() + " has no version 4; folvane-cli versions lists those kept.\n");
    // Like an import, a restore keeps out of a ledger a window holds changed.
    {
        CLedgerDoc holding;
        ASSERT_TRUE(holding.OnOpenDocument(ledger).ok);
        holding.AddItem(MakeItem(ADate(1994, 2, 1), 100, false, "W"));
        run = RunCli("restore " + Quote(ledger) + " 1");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, ledger.string() + " is open in another copy of Folvane, with changes that are not saved yet.\n"
                               "Nothing was restored; " + ledger.string() + " is unchanged.\n");
    }
    for (const char* bad : {"0x1", "", "-1", "one"})
        EXPECT_EQ(RunCli("restore " + Quote(ledger) + " '" + bad + "'").status, 2) << bad;
    EXPECT_EQ(Codes(ledger), "LAA");
}

TEST_F(CliWriters, TheLastTenVersionsAreKeptAndNoneOlderThanAYear)
{
    const auto ledger = SaveLedger("l.fvn", {});
    const auto folder = CPreviousVersions::FolderOf(ledger);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "20000101T000000.000000000Z.fvn") << "FOLV";
    CLedgerDoc doc;
    for (int i = 0; i < 12; ++i) {
        doc.AddItem(MakeItem(ADate(1994, 1, 1), 100, false, "L"));
        ASSERT_TRUE(doc.OnSaveDocument(ledger).ok);
    }
    const auto versions = Versions(ledger);
    ASSERT_EQ(versions.size(), 10u);
    EXPECT_EQ(versions.front(), "1 11\t$11.00");
    EXPECT_EQ(versions.back(), "10 2\t$2.00");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 10);
}

// Saving again what is already there keeps no version: ten presses of
// Ctrl+S after a slip must not push out the version from before it.
TEST_F(CliWriters, ASaveOfTheSameEntriesKeepsNoVersion)
{
    const auto ledger = SaveLedger("l.fvn", {MakeItem(ADate(1994, 1, 1), 100, false, "L")});
    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(ledger).ok);
    doc.DeleteItem(0);
    for (std::size_t i = 0; i < CPreviousVersions::kKept + 1; ++i)
        ASSERT_TRUE(doc.OnSaveDocument(ledger).ok);
    EXPECT_EQ(Versions(ledger), (std::vector<std::string>{"1 1\t$1.00"}));
    // The same length but other bytes is another version.
    doc.AddItem(MakeItem(ADate(1994, 1, 1), 200, false, "M"));
    ASSERT_TRUE(doc.OnSaveDocument(ledger).ok);
    CLedgerDoc other;
    ASSERT_TRUE(other.OnOpenDocument(ledger).ok);
    other.DeleteItem(0);
    other.AddItem(MakeItem(ADate(1994, 1, 1), 300, false, "M"));
    ASSERT_TRUE(other.OnSaveDocument(ledger).ok);
    EXPECT_EQ(Versions(ledger), (std::vector<std::string>{"1 1\t$2.00", "2 0\t$0.00", "3 1\t$1.00"}));
}

// Versions kept while the clock ran ahead, then set right: the version a
// save keeps now is still the newest, not the first pruned.
TEST_F(CliWriters, AVersionKeptAfterTheClockWentBackIsTheNewest)
{
    const auto ledger = SaveLedger("l.fvn", {MakeItem(ADate(1994, 1, 1), 100, false, "L")});
    const auto empty = SaveLedger("empty.fvn", {});
    const auto folder = CPreviousVersions::FolderOf(ledger);
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 10; ++i)
        std::filesystem::copy_file(empty, folder / ("2090010" + std::to_string(i) + "T000000.000000000Z.fvn"));
    ASSERT_EQ(RunCli("import " + Quote(ledger) + " --csv " + Quote(Csv("a.csv", "A", 1))).status, 0);
    const auto versions = Versions(ledger);
    ASSERT_EQ(versions.size(), 10u);
    EXPECT_EQ(versions.front(), "1 1\t$1.00");
}

// A version is the replaced file itself where a link can be made, else one
// copy; either way with the ledger's mode and ACL.
TEST_F(CliWriters, AVersionKeepsTheLedgersModeAndAcl)
{
    std::string other = "/dev/shm/folvane-versions-XXXXXX";
    for (const bool linked : {true, false}) {
        if (!linked) {
            if (!::mkdtemp(other.data()))
                GTEST_SKIP() << "no second file system to copy versions to";
            ::setenv("XDG_DATA_HOME", other.c_str(), 1);
        }
        const auto ledger = SaveLedger(linked ? "linked.fvn" : "copied.fvn", {MakeItem(ADate(1994, 1, 1), 100, false)});
        ::chmod(ledger.c_str(), 0640);
        const bool acl = std::system(("setfacl -m u:nobody:r-- '" + ledger.string() + "' 2>/dev/null").c_str()) == 0;
        struct stat before {};
        ASSERT_EQ(::stat(ledger.c_str(), &before), 0);
        CLedgerDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(ledger).ok);
        doc.AddItem(MakeItem(ADate(1994, 1, 2), 100, false));
        ASSERT_TRUE(doc.OnSaveDocument(ledger).ok);

        const auto versions = CPreviousVersions::List(ledger);
        ASSERT_EQ(versions.size(), 1u);
        struct stat kept {};
        ASSERT_EQ(::stat(versions[0].m_path.c_str(), &kept), 0);
        EXPECT_EQ(kept.st_ino == before.st_ino, linked);
        EXPECT_EQ(kept.st_mode & 07777, before.st_mode & 07777);
        if (acl) {
            const std::string getfacl = "getfacl -c '" + versions[0].m_path.string() + "' | grep -q '^user:nobody:r--'";
            EXPECT_EQ(std::system(getfacl.c_str()), 0) << linked;
        }
    }
    std::filesystem::remove_all(other);
}

// A copy killed halfway leaves its temporary in the versions folder; the
// next save sweeps it, but not one that a live copy still holds.
TEST_F(CliWriters, ASaveSweepsTheTemporaryOfAKilledVersionCopy)
{
    const auto ledger = SaveLedger("l.fvn", {MakeItem(ADate(1994, 1, 1), 100, false)});
    const auto folder = CPreviousVersions::FolderOf(ledger);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ".version.~folvane-Killed") << "FOLV";
    const int held = ::open((folder / ".version.~folvane-Living").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_EQ(RunCli("import " + Quote(ledger) + " --csv " + Quote(Csv("a.csv", "A", 1))).status, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / ".version.~folvane-Killed"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".version.~folvane-Living"));
    EXPECT_EQ(Versions(ledger).size(), 1u);
    ::close(held);
}

TEST_F(CliWriters, ImportRefusalsNameTheirCause)
{
    const auto csv = Csv("a.csv", "A", 1);
    const auto folder = Path("folder");
    std::filesystem::create_directory(folder);
    const auto dangling = Path("dangling.fvn");
    std::filesystem::create_symlink(Path("nowhere.fvn"), dangling);
    const std::string unchanged = "Nothing was imported; ";
    const struct {
        std::filesystem::path ledger, input;
        std::string said;
    } cases[] = {
        {Path("l.fvn"), folder, "Unable to read from " + folder.string() + ", it is a folder.\n"},
        {folder, csv, "Unable to read from " + folder.string() + ", it is a folder.\n"},
        {dangling, csv, "Unable to write to " + dangling.string() + ", it is a link to a file that does not exist.\n"
                            + unchanged + dangling.string() + " is unchanged.\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli("import " + Quote(c.ledger) + " --csv " + Quote(c.input));
        EXPECT_EQ(run.status, 1) << c.said;
        EXPECT_EQ(run.out, c.said);
    }
    // A refused import makes no ledger, and leaves none where a link points.
    EXPECT_FALSE(std::filesystem::exists(Path("l.fvn")));
    EXPECT_FALSE(std::filesystem::exists(Path("nowhere.fvn")));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The writers' lock goes with its process: an import killed while it holds
// it leaves the ledger as it was and keeps no other writer waiting.
TEST_F(CliWriters, AKilledImportLeavesNoLockBehind)
{
    const auto ledger = SaveLedger("l.fvn", {MakeItem(ADate(1994, 1, 1), 100, false, "L")});
    const std::string before = ReadFile(ledger);
    const std::string killed = "(" + Slowly("import " + Quote(ledger) + " --csv " + Quote(Csv("a.csv", "A", 2)), 60000)
                               + " >/dev/null 2>&1 & pid=$!; sleep 0.3; kill -KILL $pid; wait $pid)";
    EXPECT_NE(std::system(killed.c_str()), 0);
    EXPECT_EQ(ReadFile(ledger), before);
    const CliRun run = RunCli("import " + Quote(ledger) + " --csv " + Quote(Csv("b.csv", "B", 1)), 10);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(Codes(ledger), "LB");
}
