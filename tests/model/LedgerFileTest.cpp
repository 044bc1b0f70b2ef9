/*
 * Checks how a ledger document meets the disk: the bytes it reads and writes, what a failed open
 * or save leaves behind, and how several documents or processes holding one ledger learn of each
 * other. Small builders make ledger files in memory, the fixture puts them in a temporary home,
 * and the tests drive CLedgerDoc and compare bytes, messages and directory entries. Save failures
 * come from a process-wide fault plan in CFileAccess, which has to be cleared after use. Tests
 * about killed or ended runs fork a child, which leaves by a signal or by _exit so that no
 * destructor tidies up after it.
 */
#include "model/CLedgerDoc.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CRecoveryCopy.h"
#include "platform/core/CSaveTemporary.h"
#include "platform/core/CUserFolders.h"
#include "tests/model/LedgerFixture.h"
#include "tests/support/CTempHome.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One complete record. The tests rely on it loading as a single item with a total of -45000 and on
// it being written back unchanged.
const Bytes kRent = {0x03, 0x31, 0x30, 0x31, 0x04, 0x52, 0x65, 0x6E, 0x74, 0x01, 0x03,
                     0xCA, 0x07, 0x01, 0x24, 0xC8, 0xAF, 0x00, 0x00, 0x01};

// Builds a 14-byte record in which just the day, the month and the one-letter code vary. Records
// with the same day and month are therefore ties for the sort, and the code tells which of them
// came first.
Bytes Record(std::uint8_t day, std::uint8_t month, char code)
{
    return {0x01, static_cast<std::uint8_t>(code), 0x00, day, month, 0xCA, 0x07, 0x01, '$', 0x64, 0, 0, 0, 0x00};
}

// Puts the four-letter header and a 16-bit count, low byte first, before the records. A count of 4
// gives 04 00 and -1 gives FF FF. The count is passed apart from the records so that a test can
// make the two disagree.
Bytes Ledger(std::int16_t count, const std::vector<Bytes>& records)
{
    Bytes b = {'F', 'O', 'L', 'V', static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>((count >> 8) & 0xFF)};
    for (const auto& r : records)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

class LedgerFile : public ::testing::Test {
protected:
    // Writes straight through a stream, not through CFileAccess, so a fault plan does not touch
    // it. The stream is closed on return, so the bytes are in the file before the caller opens it.
    // A second call with the same name replaces the first file.
    std::filesystem::path Write(const Bytes& bytes, const char* name = "l.fvn")
    {
        auto path = m_home.Path() / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Reads with a plain stream, so the result is what lies on disk and not what the document
    // believes it wrote. A file that cannot be opened gives an empty vector.
    Bytes ReadBack(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // googletest builds a new fixture for each test, so each starts with a home of its own.
    // Several tests count the entries in Path(); another file written there changes the number
    // they expect.
    CTempHome m_home;
};

} // namespace

TEST_F(LedgerFile, EmptyLedgerIsSixBytes)
{
    CLedgerDoc doc;
    auto path = m_home.Path() / "empty.fvn";
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    EXPECT_EQ(ReadBack(path), (Bytes{0x46, 0x4F, 0x4C, 0x56, 0x00, 0x00}));
    CLedgerDoc loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(path).ok);
    EXPECT_EQ(loaded.GetItemCount(), 0);
    EXPECT_EQ(loaded.GetTotal().GetAmount(), 0);
    // The title is the file name in capitals, without its folder.
    EXPECT_EQ(loaded.GetTitle(), "EMPTY.FVN");
}

TEST_F(LedgerFile, RoundTripsRecordsByteForByte)
{
    auto path = Write(Ledger(1, {kRent}));
    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path).ok);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTotal().GetAmount(), -45000);
    EXPECT_EQ(SaveToBytes(doc), Ledger(1, {kRent}));
}

// Days 5, 1, 3, 1 with codes a, b, c, d must load as b, d, c, a: the two records of day 1 keep
// their file order. Sorting on load changes what a save would write, yet it does not count as a
// modification.
TEST_F(LedgerFile, LoadSortsStablyAndIsNotModified)
{
    auto path = Write(Ledger(4, {Record(5, 3, 'a'), Record(1, 3, 'b'), Record(3, 3, 'c'), Record(1, 3, 'd')}));
    CLedgerDoc doc;
    CHintRecorder views;
    doc.AddView(&views);
    ASSERT_TRUE(doc.OnOpenDocument(path).ok);
    std::string order;
    for (int i = 0; i < doc.GetItemCount(); ++i)
        order += doc.GetItem(i)->m_strCode;
    EXPECT_EQ(order, "bdca");
    EXPECT_FALSE(doc.IsModified());
    // The whole load reaches a view as a single update with hint 0, not as one update per record.
    EXPECT_EQ(views.m_hints, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(SaveToBytes(doc), Ledger(4, {Record(1, 3, 'b'), Record(1, 3, 'd'), Record(3, 3, 'c'), Record(5, 3, 'a')}));
    // The view was declared after the document and so is destroyed before it. It has to be taken
    // off the list while both still exist.
    doc.RemoveView(&views);
}

TEST_F(LedgerFile, LoadKeepsTheFileOrderOfEqualDatesWhateverTheOrderAround)
{
    // Files in date order, strictly against it, and against it with ties,
    // which must not simply be turned round.
    const struct {
        // In the fourth case the days are 2, 2, 1 with codes a, b, c. The right result is "cab";
        // turning the list round would give "cba" and swap the tie.
        std::vector<Bytes> records;
        const char* order;
    } cases[] = {
        {{Record(1, 3, 'a'), Record(1, 3, 'b'), Record(2, 3, 'c')}, "abc"},
        {{Record(3, 3, 'a'), Record(2, 3, 'b'), Record(1, 3, 'c')}, "cba"},
        {{Record(3, 3, 'a'), Record(1, 3, 'b'), Record(1, 3, 'c')}, "bca"},
        {{Record(2, 3, 'a'), Record(2, 3, 'b'), Record(1, 3, 'c')}, "cab"},
        {{Record(1, 3, 'a')}, "a"},
    };
    for (const auto& c : cases) {
        const Bytes bytes = Ledger(static_cast<std::int16_t>(c.records.size()), c.records);
        CLedgerDoc doc;
        // Loads from memory through Serialize, without a file or OnOpenDocument. The archive is
        // given a span, which owns nothing, so the bytes are kept in a local that outlives it.
        CArchive in{std::span<const std::uint8_t>(bytes)};
        doc.Serialize(in);
        std::string order;
        for (int i = 0; i < doc.GetItemCount(); ++i)
            order += doc.GetItem(i)->m_strCode;
        EXPECT_EQ(order, c.order);
    }
}

// The count decides how much is read, not the length of the file: a byte after the last record
// does no harm, and a count of -1 gives no items although a whole record follows. The second open
// also has to clear the item left by the first.
TEST_F(LedgerFile, ExtraBytesAreIgnoredAndNegativeCountIsEmpty)
{
    Bytes extra = Ledger(1, {kRent});
    extra.push_back(0x99);
    CLedgerDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(Write(extra)).ok);
    EXPECT_EQ(doc.GetItemCount(), 1);
    EXPECT_TRUE(doc.OnOpenDocument(Write(Ledger(-1, {kRent}))).ok);
    EXPECT_EQ(doc.GetItemCount(), 0);
}

TEST_F(LedgerFile, BadFilesGiveTheFormatMessageAndAnEmptyUntitledLedger)
{
    // The count still says 1, but the record is one byte short, so the file ends inside its last
    // field.
    Bytes cutRecord = Ledger(1, {kRent});
    cutRecord.pop_back();
    const std::vector<Bytes> cases = {
        {},
        {'F', 'O', 'L'},
        {'F', 'O', 'L', 'X', 0, 0},
        {'F', 'O', 'L', 'V'},
        {'F', 'O', 'L', 'V', 0x01},
        Ledger(3, {kRent, kRent}),
        cutRecord,
        Ledger(0x7FFF, {}),
        Ledger(1, {{0xFF, 0xFF, 0xFF, 'a'}}),
    };
    // Each bad file is opened over a document that already has a path, a title and a deleted item.
    // The checks thus show that the failed open clears this state, not merely that a new document
    // starts out empty.
    for (const Bytes& bytes : cases) {
        CLedgerDoc doc;
        // Needs a name of its own, since the bad bytes go to the default name further down.
        auto good = Write(Ledger(1, {kRent}), "good.fvn");
        ASSERT_TRUE(doc.OnOpenDocument(good).ok);
        doc.DeleteItem(0);
        auto outcome = doc.OnOpenDocument(Write(bytes));
        EXPECT_FALSE(outcome.ok) << bytes.size();
        EXPECT_EQ(outcome.message, "Unexpected file format.");
        EXPECT_EQ(doc.GetItemCount(), 0);
        EXPECT_EQ(doc.GetUndeleteCount(), 0);
        EXPECT_EQ(doc.GetTitle(), "Untitled");
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_FALSE(doc.IsModified());
    }
}

// Unlike a file with bad contents, a file that is not there must not cost the user the open
// ledger: items and path stay as they were.
TEST_F(LedgerFile, MissingFileLeavesTheLedgerAsItWas)
{
    CLedgerDoc doc;
    auto good = Write(Ledger(1, {kRent}), "good.fvn");
    ASSERT_TRUE(doc.OnOpenDocument(good).ok);
    auto missing = m_home.Path() / "missing.fvn";
    auto outcome = doc.OnOpenDocument(missing);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, missing.string() + "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
    EXPECT_EQ(doc.GetItemCount(), 1);
    EXPECT_EQ(doc.GetPathName(), good);
}

// Every point at which a save can fail: each byte written, the flush, the
// rename, with the errors the user is told apart.
TEST_F(LedgerFile, FailedSaveKeepsTheOldFileAndTheLedgerModified)
{
    auto path = Write(Ledger(1, {kRent}));
    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path).ok);
    doc.AddItem(MakeItem(ADate(1994, 4, 1), 100, false, "new", "a longer memo"));
    // Taken after the new item is added, so it is the length of the save that is about to fail and
    // the loop below reaches its very end.
    const std::size_t size = SaveToBytes(doc).size();
    std::vector<CFileFaultPlan> points;
    // The bound is inclusive: a save of size bytes gives size + 1 points, the last one after the
    // final byte. The 0 in each plan is the error number, which is filled in further down.
    for (std::size_t at = 0; at <= size; ++at)
        points.push_back(CFileFaultPlan{at, false, false, 0});
    points.push_back(CFileFaultPlan{std::nullopt, true, false, 0});
    points.push_back(CFileFaultPlan{std::nullopt, false, true, 0});
    const std::pair<int, std::string> errors[] = {
        {28, path.string() + "\nDestination disk drive is full."},
        {5, "An unexpected error occured while writing " + path.string() + "."},
        {13, "Unable to write to " + path.string() + ", it is read-only or opened by someone else."},
    };
    // The plan is copied so that its error can be set. The same document goes through (size + 3) *
    // 3 failed saves, so no failure may spoil it for the next attempt.
    for (CFileFaultPlan plan : points) {
        for (const auto& [error, message] : errors) {
            plan.error = error;
            CFileAccess::SetFaultPlan(plan);
            auto outcome = doc.OnSaveDocument(path);
            // The plan is static and would also hit later saves, even those of other tests, so it
            // is cleared before anything is checked.
            CFileAccess::SetFaultPlan(std::nullopt);
            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(outcome.message, message);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(ReadBack(path), Ledger(1, {kRent}));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_home.Path()), {}), 1) << "a temporary is left";
        }
    }
    // With the fault gone the same document saves at once, which shows that the failures lost none
    // of its contents.
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ReadBack(path), SaveToBytes(doc));
}

// Here there is no old file to keep, so the folder must end up empty: neither a part of the new
// ledger nor a temporary may remain.
TEST_F(LedgerFile, FailedFirstSaveLeavesNoFile)
{
    CLedgerDoc doc;
    doc.AddItem(MakeItem(ADate(1994, 4, 1), 100, false, "new"));
    const auto path = m_home.Path() / "new.fvn";
    for (CFileFaultPlan plan : {CFileFaultPlan{0, false, false, 28}, CFileFaultPlan{10, false, false, 5},
                                CFileFaultPlan{std::nullopt, true, false, 5}, CFileFaultPlan{std::nullopt, false, true, 5}}) {
        CFileAccess::SetFaultPlan(plan);
        EXPECT_FALSE(doc.OnSaveDocument(path).ok);
        CFileAccess::SetFaultPlan(std::nullopt);
        EXPECT_TRUE(std::filesystem::is_empty(m_home.Path()));
        EXPECT_TRUE(doc.IsModified());
    }
}

// Another program saves the ledger between this document's open and its
// save: the document notices, for this file only, until it saves again.
TEST_F(LedgerFile, AFileChangedUnderTheDocumentIsNoticed)
{
    auto path = Write(Ledger(1, {kRent}));
    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path).ok);
    doc.AddItem(MakeItem(ADate(1994, 4, 1), 100, false, "mine"));
    // The document's own unsaved item is not a change on disk.
    EXPECT_FALSE(doc.IsChangedOnDisk(path));

    CLedgerDoc other;
    ASSERT_TRUE(other.OnOpenDocument(path).ok);
    other.AddItem(MakeItem(ADate(1994, 4, 2), 200, false, "theirs"));
    ASSERT_TRUE(other.OnSaveDocument(path).ok);
    EXPECT_TRUE(doc.IsChangedOnDisk(path));
    EXPECT_FALSE(doc.IsChangedOnDisk(m_home.Path() / "elsewhere.fvn"));
    EXPECT_FALSE(other.IsChangedOnDisk(path));

    // The save goes through although the file has changed: IsChangedOnDisk tells the caller but
    // does not hold up OnSaveDocument. The roles are then reversed, since the file now differs
    // from what the other document wrote.
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    EXPECT_FALSE(doc.IsChangedOnDisk(path));
    EXPECT_TRUE(other.IsChangedOnDisk(path));
}

// A document with unsaved changes marks its file for as long as it has
// them; the mark goes with a save, with New, and with the process that held
// it, also when that process is killed.
TEST_F(LedgerFile, UnsavedChangesElsewhereAreToldUntilSavedOrGone)
{
    const auto path = Write(Ledger(1, {kRent}));
    CLedgerDoc reader;
    ASSERT_TRUE(reader.OnOpenDocument(path).ok);
    EXPECT_FALSE(reader.IsChangedElsewhere());

    {
        // Lives in a block of its own so that its destruction, with changes still unsaved, can be
        // checked right after the closing brace.
        CLedgerDoc holder;
        ASSERT_TRUE(holder.OnOpenDocument(path).ok);
        EXPECT_FALSE(reader.IsChangedElsewhere()) << "opened, not changed";
        holder.AddItem(MakeItem(ADate(1994, 4, 1), 100, false));
        EXPECT_TRUE(reader.IsChangedElsewhere());
        EXPECT_FALSE(holder.IsChangedElsewhere()) << "its own mark";
        ASSERT_TRUE(holder.OnSaveDocument(path).ok);
        EXPECT_FALSE(reader.IsChangedElsewhere()) << "saved";
        holder.AddItem(MakeItem(ADate(1994, 4, 2), 100, false));
        EXPECT_TRUE(reader.IsChangedElsewhere());
        holder.OnNewDocument();
        EXPECT_FALSE(reader.IsChangedElsewhere()) << "New";
        ASSERT_TRUE(holder.OnOpenDocument(path).ok);
        holder.AddItem(MakeItem(ADate(1994, 4, 3), 100, false));
        EXPECT_TRUE(reader.IsChangedElsewhere());
        // Another program puts a new file in its place: the mark follows the
        // path, so a copy opening the new file is told at once.
        ASSERT_EQ(CFileAccess::WriteAtomically(path, Ledger(1, {kRent})).error, EFileError::none);
        ASSERT_TRUE(reader.OnOpenDocument(path).ok);
        EXPECT_TRUE(reader.IsChangedElsewhere()) << "replaced";
        holder.AddItem(MakeItem(ADate(1994, 4, 4), 100, false));
        EXPECT_TRUE(reader.IsChangedElsewhere()) << "replaced, changed again";
    }
    EXPECT_FALSE(reader.IsChangedElsewhere()) << "closed";

    // A running copy with changes, then killed.
    int ready[2];
    // The child writes a byte once it has made its change, and the parent waits for that byte.
    // Without it the check could run before the mark exists.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t copy = ::fork();
    // The child uses no test macros and leaves through _exit or a signal. A normal return would
    // carry on running the tests in a second process and destroy the temporary home under the
    // parent.
    if (copy == 0) {
        CLedgerDoc held;
        if (held.OnOpenDocument(path).ok) {
            held.AddItem(MakeItem(ADate(1994, 4, 1), 100, false));
            if (::write(ready[1], "r", 1) == 1)
                ::pause();
        }
        ::_exit(1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_TRUE(reader.IsChangedElsewhere()) << "another process";
    ::kill(copy, SIGKILL);
    ::waitpid(copy, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // SIGKILL lets no destructor run, so the mark has to vanish with the process itself. The
    // waitpid before this makes sure that the process is really gone.
    EXPECT_FALSE(reader.IsChangedElsewhere()) << "killed";
}

// What a killed save left beside the ledger is gone once it is opened again.
TEST_F(LedgerFile, OpeningRemovesWhatAKilledSaveLeft)
{
    const auto path = Write(Ledger(1, {kRent}));
    const pid_t save = ::fork();
    if (save == 0) {
        std::string temp;
        // Dies with the temporary just made, as a save cut off in the middle would. If none could
        // be made, the child exits normally and the WIFSIGNALED check in the parent fails.
        if (CSaveTemporary::Create(path, temp) >= 0)
            ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(save, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The ledger and the temporary left beside it.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(m_home.Path()), {}), 2);
    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path).ok);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_home.Path()), {}), 1);
}

// A recovery copy lies in the state folder, readable by the user alone, and
// is its writer's: a save, New or the end of the document takes it away, and
// a document that did not write it leaves it be.
TEST_F(LedgerFile, ARecoveryCopyGoesWithTheChangesItKept)
{
    const auto path = Write(Ledger(1, {kRent}));
    const auto Read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    };
    const Bytes before = Read(path);
    const auto copy = CRecoveryCopy::PathOf(path);
    // The copy lies one folder below state/folvane, away from the ledger's own folder.
    EXPECT_EQ(copy.parent_path().parent_path(), m_home.UserPath() / "state" / "folvane");
    {
        CLedgerDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path).ok);
        EXPECT_FALSE(doc.NeedsRecoveryCopy());
        doc.AddItem(MakeItem(ADate(1994, 4, 1), 100, false, "NEW"));
        ASSERT_TRUE(doc.NeedsRecoveryCopy());
        ASSERT_TRUE(doc.WriteRecoveryCopy());
        // The copy now holds the latest changes, so another is not needed until the document
        // changes again.
        EXPECT_FALSE(doc.NeedsRecoveryCopy());
        struct stat st {};
        ASSERT_EQ(::stat(copy.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(Read(path), before) << "the ledger itself is not written";

        CLedgerDoc other;
        ASSERT_TRUE(other.OnOpenDocument(path).ok);
        other.OnNewDocument();
        EXPECT_TRUE(std::filesystem::exists(copy)) << "not the other document's to remove";

        CLedgerDoc recovered;
        ASSERT_TRUE(recovered.OnOpenDocument(path).ok);
        // Recover brings in the kept contents but leaves the document on the ledger's own path and
        // modified, so the user still has to save them.
        ASSERT_TRUE(recovered.Recover(copy).ok);
        EXPECT_TRUE(recovered.IsModified());
        ASSERT_EQ(recovered.GetItemCount(), 2);
        EXPECT_EQ(recovered.GetItem(1)->m_strCode, "NEW");
        EXPECT_EQ(recovered.GetPathName(), path);
        ASSERT_TRUE(recovered.OnSaveDocument(path).ok);
        // This copy was written by doc, which is still open. Having recovered from it, the other
        // document takes it away with its save.
        EXPECT_FALSE(std::filesystem::exists(copy)) << "saved";

        // The earlier copy is gone, so a new one is written to give the closing of doc something
        // to remove.
        doc.AddItem(MakeItem(ADate(1994, 4, 2), 100, false));
        ASSERT_TRUE(doc.WriteRecoveryCopy());
    }
    EXPECT_FALSE(std::filesystem::exists(copy)) << "closed";

    CLedgerDoc untitled;
    untitled.AddItem(MakeItem(ADate(1994, 4, 3), 100, false));
    ASSERT_TRUE(untitled.WriteRecoveryCopy());
    EXPECT_FALSE(CRecoveryCopy::Find("")) << "a living run's untitled copy is not offered";
    untitled.OnNewDocument();
    EXPECT_TRUE(std::filesystem::is_empty(copy.parent_path())) << "New";
}

// Two running copies hold one ledger with changes. The one that saves takes
// away only its own recovery copy: the other's changes are still kept, and
// offered once that run has ended without saving them.
TEST_F(LedgerFile, EachRunKeepsItsOwnRecoveryCopyOfOneLedger)
{
    const auto path = Write(Ledger(1, {kRent}));
    // Two pipes keep the processes in step: ready tells the parent that the child's copy is
    // written, and done lets the child end after the parent has saved and closed. Both runs thus
    // hold a copy at the same time.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        CLedgerDoc doc;
        // The comma operator adds the item and then yields the result of WriteRecoveryCopy;
        // neither happens if the open failed.
        const bool written = doc.OnOpenDocument(path).ok
                             && (doc.AddItem(MakeItem(ADate(1994, 4, 1), 100, false, "OTHER")), doc.WriteRecoveryCopy());
        char byte = written ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1);
        ::_exit(0); // killed: no destructor takes the copy away
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    {
        CLedgerDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path).ok);
        doc.AddItem(MakeItem(ADate(1994, 4, 2), 100, false, "THIS"));
        ASSERT_TRUE(doc.WriteRecoveryCopy());
        ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    }
    ASSERT_EQ(::write(done[1], &byte, 1), 1);
    int status = -1;
    // The child must have ended before the search, because the copy of a living run is not
    // offered.
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    for (const int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);

    const auto copy = CRecoveryCopy::Find(path);
    ASSERT_TRUE(copy) << "the other run's changes were taken away";
    CLedgerDoc recovered;
    ASSERT_TRUE(recovered.OnOpenDocument(path).ok);
    ASSERT_TRUE(recovered.Recover(*copy).ok);
    // Recovery replaces the contents and does not merge them. The ledger on disk now holds the
    // rent and "THIS", while the recovered document holds the rent and "OTHER".
    ASSERT_EQ(recovered.GetItemCount(), 2);
    EXPECT_EQ(recovered.GetItem(1)->m_strCode, "OTHER");
}

// A run that ended left its changes to a ledger; the ledger opened again by
// another name for the same file is offered them, and its changes marked.
TEST_F(LedgerFile, ARecoveryCopyIsFoundByAnyNameOfItsLedger)
{
    const auto path = Write(Ledger(1, {kRent}));
    std::filesystem::create_directory(m_home.Path() / "sub");
    std::filesystem::create_symlink(path, m_home.Path() / "link.fvn");
    std::filesystem::create_directory_symlink(m_home.Path(), m_home.Path() / "here");
    const pid_t ended = ::fork();
    if (ended == 0) {
        CLedgerDoc doc;
        const bool written = doc.OnOpenDocument(path).ok
                             && (doc.AddItem(MakeItem(ADate(1994, 4, 1), 100, false)), doc.WriteRecoveryCopy());
        ::_exit(written ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);
    ASSERT_EQ(status, 0);
    // Three other ways to the same file: a link to it, a detour through a subfolder and back, and
    // a link to its folder.
    for (const std::filesystem::path& name :
         {m_home.Path() / "link.fvn", m_home.Path() / "sub" / ".." / "l.fvn", m_home.Path() / "here" / "l.fvn"}) {
        EXPECT_TRUE(CRecoveryCopy::Find(name)) << name;
        // Opened by the plain path while the other document uses the other name, so the mark has
        // to be found by the file and not by the spelling. Closing it leaves the recovery copy for
        // the next name, since this document did not write it.
        CLedgerDoc holder;
        ASSERT_TRUE(holder.OnOpenDocument(path).ok);
        holder.AddItem(MakeItem(ADate(1994, 4, 2), 100, false));
        CLedgerDoc other;
        ASSERT_TRUE(other.OnOpenDocument(name).ok);
        EXPECT_TRUE(other.IsChangedElsewhere()) << name;
    }
}

// A recovered copy is the only one of its changes until this run has written
// its own: a full disk then must not take it away.
TEST_F(LedgerFile, ARecoveredCopyStaysUntilItsSuccessorIsWritten)
{
    const auto path = Write(Ledger(1, {kRent}));
    const pid_t ended = ::fork();
    if (ended == 0) {
        CLedgerDoc doc;
        const bool written = doc.OnOpenDocument(path).ok
                             && (doc.AddItem(MakeItem(ADate(1994, 4, 1), 100, false, "LEFT")), doc.WriteRecoveryCopy());
        ::_exit(written ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);
    ASSERT_EQ(status, 0);
    const auto left = CRecoveryCopy::Find(path);
    ASSERT_TRUE(left);

    CLedgerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path).ok);
    ASSERT_TRUE(doc.Recover(*left).ok);
    doc.AddItem(MakeItem(ADate(1994, 4, 2), 100, false));
    // Fails the flush, when the bytes of the new copy have been written but the copy is not yet
    // complete.
    CFileAccess::SetFaultPlan(CFileFaultPlan{std::nullopt, true, false, ENOSPC});
    EXPECT_FALSE(doc.WriteRecoveryCopy());
    CFileAccess::SetFaultPlan(std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(*left)) << "the disk was full";
    ASSERT_TRUE(doc.WriteRecoveryCopy());
    EXPECT_FALSE(std::filesystem::exists(*left)) << "written over by its successor";
    // The old copy is gone while one exists at this run's path, so the two were separate files and
    // the successor did not simply reuse the old name.
    EXPECT_TRUE(std::filesystem::exists(CRecoveryCopy::PathOf(path)));
}

// The mark a run puts on its own recovery copy goes with the copy: runs that
// come and go do not fill the lock folder, which may be in the home folder.
TEST_F(LedgerFile, ARecoveryCopyLeavesNoLockFileOfItsOwn)
{
    const auto path = Write(Ledger(1, {kRent}));
    const auto locks = CUserFolders::Locks();
    // With an error code a missing folder does not throw but counts as zero entries.
    const auto count = [&] {
        std::error_code ec;
        return std::distance(std::filesystem::directory_iterator(locks, ec), {});
    };
    {
        // Run once beforehand so that the ledger's own lock file, which stays, is already part of
        // the number compared with below.
        CLedgerDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path).ok);
        doc.AddItem(MakeItem(ADate(1994, 4, 1), 100, false));
        ASSERT_TRUE(doc.WriteRecoveryCopy());
    }
    const auto after = count();
    // With and without a path, as an untitled document's copy must clean up after itself too.
    for (const bool untitled : {false, true}) {
        CLedgerDoc doc;
        if (!untitled) {
            ASSERT_TRUE(doc.OnOpenDocument(path).ok);
        }
        doc.AddItem(MakeItem(ADate(1994, 4, 2), 100, false));
        ASSERT_TRUE(doc.WriteRecoveryCopy());
        doc.OnNewDocument();
        EXPECT_EQ(count(), after) << untitled;
    }
    EXPECT_EQ(after, 1) << "the ledger's own lock file stays";
}
