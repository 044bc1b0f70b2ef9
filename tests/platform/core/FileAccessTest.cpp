#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CSaveTemporary.h"
#include "tests/support/CTempHome.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

// A file that cannot be opened gives an empty string, just as an empty file does, so a match with
// non-empty text also shows that the file exists.
std::string Read(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts entries of every kind, subfolders included, but does not go down into them; hidden names
// count too, and only "." and ".." are left out.
std::size_t FilesIn(const std::filesystem::path& dir)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// A set, because directory iteration has no fixed order and the result is compared with a list of
// expected names.
std::set<std::string> NamesIn(const std::filesystem::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// Runs body in a process of its own and gives its exit status, or the signal
// that ended it, negated: one still at it after five seconds gets SIGALRM.
int InChild(const std::function<int()>& body)
{
    // The child works on a copy of the test's memory: a gtest failure recorded there never reaches
    // the parent, so body has to put its verdict into the value it returns.
    const pid_t pid = ::fork();
    // _exit runs no destructors and flushes no stdio buffers. With a plain exit or return the
    // child could print the parent's buffered output a second time, or run on into the rest of the
    // test.
    if (pid == 0) {
        ::alarm(5);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Negated signals cannot collide with exit codes, which are 0 to 255: on Linux a child stopped
    // by the alarm gives -14 and a killed one -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace

TEST(FileAccess, ReadTellsMissingFilesApart)
{
    CTempHome home;
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(CFileAccess::ReadAll(home.Path() / "none.fvn", bytes), EFileError::fileNotFound);
    // A missing folder on the way counts as a missing file too; POSIX reports ENOENT for both.
    EXPECT_EQ(CFileAccess::ReadAll(home.Path() / "no" / "dir.fvn", bytes), EFileError::fileNotFound);
}

TEST(FileAccess, WriteReplacesWholeAndKeepsPermissions)
{
    CTempHome home;
    auto path = home.Path() / "a.fvn";
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("old")).error, EFileError::none);
    ::chmod(path.c_str(), 0640);
    // The mode was set by hand after the first save, so finding 0640 after this one shows that it
    // was carried over to the new contents.
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("new text")).error, EFileError::none);
    EXPECT_EQ(Read(path), "new text");
    struct stat st {};
    ::stat(path.c_str(), &st);
    // st_mode also holds the file type, which the mask takes off before the comparison.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(FilesIn(home.Path()), 1u);
}

TEST(FileAccess, EveryInjectedFailureLeavesTheOldFileAndNoTemporary)
{
    CTempHome home;
    auto path = home.Path() / "a.fvn";
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("old contents")).error, EFileError::none);
    const std::string next = "the new, longer contents";

    std::vector<CFileFaultPlan> plans;
    // The bound is inclusive. The 24 bytes of next give 25 plans, 0 to 24, and the one equal to
    // the full length must fail the save as well.
    for (std::size_t at = 0; at <= next.size(); ++at)
        plans.push_back(CFileFaultPlan{at, false, false, 5});
    plans.push_back(CFileFaultPlan{std::nullopt, true, false, 28});
    plans.push_back(CFileFaultPlan{std::nullopt, false, true, 5});
    // Whole, and in pieces of five bytes, each failure falling anywhere in a piece.
    const std::vector<std::uint8_t> bytes = Bytes(next);
    // The writer asks this callback for pieces until it gets an empty one: 24 bytes come as 5, 5,
    // 5, 5, 4 and then 0. The position is a local of the outer lambda, so each save starts again
    // from the first byte.
    const auto inPieces = [&] {
        std::size_t at = 0;
        return CFileAccess::WriteAtomically(path, [&] {
            const std::size_t size = std::min<std::size_t>(5, bytes.size() - at);
            at += size;
            // The position has already moved past this piece, hence the start at at - size. The
            // span only points into bytes, which must outlive the save.
            return std::span<const std::uint8_t>(bytes).subspan(at - size, size);
        });
    };
    const std::function<CFileAccess::WriteResult()> writers[] = {
        [&] { return CFileAccess::WriteAtomically(path, bytes); }, inPieces};
    for (const auto& write : writers) {
        for (const CFileFaultPlan& plan : plans) {
            CFileAccess::SetFaultPlan(plan);
            auto result = write();
            // Cleared straight after the save, so that no plan can reach the next one.
            CFileAccess::SetFaultPlan(std::nullopt);
            EXPECT_NE(result.error, EFileError::none);
            // An injected fault counts as a failure after creation, unlike a missing folder or an
            // overlong name, for which later tests expect this flag to be set.
            EXPECT_FALSE(result.whileCreating);
            EXPECT_EQ(Read(path), "old contents");
            EXPECT_EQ(FilesIn(home.Path()), 1u);
        }
    }
    // Without a plan the same writer must succeed; otherwise the failures above could come from
    // the piecewise path itself and not from the plans.
    ASSERT_EQ(inPieces().error, EFileError::none);
    EXPECT_EQ(Read(path), next);
    EXPECT_EQ(FilesIn(home.Path()), 1u);
    // 28 is ENOSPC on Linux, and the number given in the plan must come out as the matching error,
    // diskFull.
    CFileAccess::SetFaultPlan(CFileFaultPlan{std::nullopt, true, false, 28});
    EXPECT_EQ(CFileAccess::WriteAtomically(path, Bytes(next)).error, EFileError::diskFull);
    CFileAccess::SetFaultPlan(std::nullopt);
}

TEST(FileAccess, ReadOnlyTargetIsRefusedNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    CTempHome home;
    auto path = home.Path() / "ro.fvn";
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("keep")).error, EFileError::none);
    ::chmod(path.c_str(), 0444);
    // Renaming a new file over an old one needs write permission on the folder only, so the
    // target's own mode has to be looked at, or a 0444 file would be replaced.
    EXPECT_EQ(CFileAccess::WriteAtomically(path, Bytes("lost")).error, EFileError::accessDenied);
    EXPECT_EQ(Read(path), "keep");
}

TEST(FileAccess, MissingFolderIsNotFoundWhileCreating)
{
    CTempHome home;
    auto path = home.Path() / "nowhere" / "a.fvn";
    auto result = CFileAccess::WriteAtomically(path, Bytes("x"));
    EXPECT_EQ(result.error, EFileError::fileNotFound);
    // The temporary could not even be created, as its folder is missing, and the flag passes that
    // on to ForSave.
    EXPECT_TRUE(result.whileCreating);
    EXPECT_EQ(CFileMessages::ForSave(result.error, result.whileCreating, path),
              path.string() + "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
}

TEST(FileMessages, Texts)
{
    const std::filesystem::path p = "/x/a.fvn";
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::accessDenied, p), "Unable to read from /x/a.fvn, it is opened by someone else.");
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::diskFull, p), "/x/a.fvn\nDestination disk drive is full.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::diskFull, false, p), "/x/a.fvn\nDestination disk drive is full.");
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::ioError, p), "An unexpected error occured while reading /x/a.fvn.");
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::generic, p), "Failed to open document.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::accessDenied, false, p), "Unable to write to /x/a.fvn, it is read-only or opened by someone else.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::ioError, false, p), "An unexpected error occured while writing /x/a.fvn.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::badFileName, true, p), "Invalid filename.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::generic, false, p), "Failed to save document.");
}

// A pipe would be waited on for ever and a device read without end; a save
// onto either must leave the node as it is.
TEST(FileAccess, WhatIsNotARegularFileIsRefusedAtOnce)
{
    CTempHome home;
    const auto fifo = home.Path() / "pipe.fvn";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto toFifo = home.Path() / "to-pipe.fvn";
    // Links are tried as well as the nodes, since the refusal has to depend on what a link leads
    // to.
    std::filesystem::create_symlink(fifo, toFifo);
    const auto toZero = home.Path() / "zero.fvn";
    std::filesystem::create_symlink("/dev/zero", toZero);
    const auto device = home.Path() / "null.fvn";
    // Making a device node needs privileges, so this fails for an ordinary user and the case is
    // passed over. On Linux 1, 3 is the number of /dev/null; a node of the test's own keeps the
    // save away from the system's.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case {
        std::filesystem::path path;
        bool write; // writes only to nodes of the test's own
    } cases[] = {{fifo, true}, {toFifo, true}, {toZero, false}, {"/dev/zero", false}, {"/dev/null", false},
                 {device, haveDevice}};
    for (const Case& c : cases) {
        // Nothing exists under this name then, and the read would report fileNotFound instead.
        if (c.path == device && !haveDevice)
            continue;
        // Opening a pipe that has no writer can block, and /dev/zero has no end. In a child either
        // one ends with the alarm and gives -14, not 0, so the test fails instead of hanging.
        EXPECT_EQ(InChild([&] {
                      std::vector<std::uint8_t> bytes;
                      return CFileAccess::ReadAll(c.path, bytes) == EFileError::notAFile ? 0 : 1;
                  }),
                  0)
            << c.path;
        if (!c.write)
            continue;
        const auto result = CFileAccess::WriteAtomically(c.path, Bytes("FOLV\0\0"));
        EXPECT_EQ(result.error, EFileError::notAFile) << c.path;
        EXPECT_TRUE(result.whileCreating);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    // is_symlink does not follow the link, so this shows that the link itself was not replaced by
    // a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(toFifo));
    if (haveDevice) {
        EXPECT_TRUE(std::filesystem::is_character_file(device));
    }
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::notAFile, fifo), "Unable to read from " + fifo.string() + ", it is not a regular file.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::notAFile, true, fifo), "Unable to write to " + fifo.string() + ", it is not a regular file.");
}

// Another program that writes a file while it is read: the read gives one
// version whole, the one left once the writer stops, or is refused when the
// writer is still at it after a few reads. Never a mix, never a file read
// short of the length it had when the read began.
TEST(FileAccess, AFileChangedWhileReadIsReadAsOneVersionOrRefused)
{
    CTempHome home;
    const auto path = home.Path() / "in.csv";
    struct Case {
        const char* what;
        int changes;       // how many reads see a change, from the first
        std::function<void(int)> change;
        EFileError error;
        std::string bytes; // what is read, when it is
    } cases[] = {
        {"cut once", 1, [&](int) { EXPECT_EQ(::truncate(path.c_str(), 3), 0); }, EFileError::none, "abc"},
        {"grown once", 1, [&](int) { std::ofstream(path, std::ios::app) << "ij"; }, EFileError::none, "abcdefghij"},
        {"replaced", 1, [&](int) { std::ofstream(path) << "0123456789"; }, EFileError::none, "0123456789"},
        {"grown by three reads", 3, [&](int) { std::ofstream(path, std::ios::app) << "+"; }, EFileError::none,
         "abcdefgh+++"},
        {"cut by every read", 100, [&](int n) { EXPECT_EQ(::truncate(path.c_str(), 8 - n), 0); }, EFileError::cutShortWhileRead, ""},
        {"grown by every read", 100, [&](int) { std::ofstream(path, std::ios::app) << "+"; },
         EFileError::changedWhileRead, ""},
    };
    for (const Case& c : cases) {
        std::ofstream(path) << "abcdefgh";
        int reads = 0;
        CFileFaultPlan plan;
        plan.whileReading = [&](const char* read) {
            EXPECT_EQ(read, path.string()) << c.what;
            if (++reads <= c.changes)
                c.change(reads);
        };
        CFileAccess::SetFaultPlan(plan);
        std::vector<std::uint8_t> bytes;
        const EFileError error = CFileAccess::ReadAll(path, bytes);
        CFileAccess::SetFaultPlan(std::nullopt);
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.what;
    }
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::cutShortWhileRead, path),
              path.string() + " was cut short by another program while it was read.");
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::changedWhileRead, path),
              path.string() + " was changed by another program while it was read.");
    // The system's own files claim no length; they are read as they are.
    std::vector<std::uint8_t> version;
    EXPECT_EQ(CFileAccess::ReadAll("/proc/version", version), EFileError::none);
    EXPECT_FALSE(version.empty());
}

// The temporary takes what the name limit leaves: any name that can be
// opened can be saved.
TEST(FileAccess, NamesUpToTheLimitCanBeSaved)
{
    CTempHome home;
    const std::size_t limit = CSaveTemporary::NameMax(home.Path());
    // The lengths crowd round the point where a temporary's name no longer fits. In the shape
    // .other.fvn.~folvane-abcdef it is 17 characters longer than the name it serves, so limit - 17
    // is the longest name that fits whole and limit - 16 the first that must be cut. With a limit
    // of 255 these are 238 and 239.
    for (std::size_t length : {std::size_t{1}, std::size_t{200}, limit - 17, limit - 16, limit - 8, limit - 7, limit - 1, limit}) {
        const auto path = home.Path() / std::string(length, 'n');
        ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("old")).error, EFileError::none) << length;
        // The first save makes a new file and this one replaces an existing one; both have to find
        // room for a temporary.
        ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("new")).error, EFileError::none) << length;
        EXPECT_EQ(Read(path), "new") << length;
        EXPECT_EQ(FilesIn(home.Path()), 1u) << length;
        // Leaves the folder empty, as the count of one for the next length presumes.
        std::filesystem::remove(path);
    }
    // One character over the limit no file can have this name, so the name is blamed and not a
    // missing file.
    const auto result = CFileAccess::WriteAtomically(home.Path() / std::string(limit + 1, 'n'), Bytes("x"));
    EXPECT_EQ(result.error, EFileError::badFileName);
    EXPECT_TRUE(result.whileCreating);
}

// A family ledger saved by another member stays its owner's, in its group.
TEST(FileAccess, SaveKeepsTheOwnerAndGroup)
{
    uid_t owner = ::geteuid();
    gid_t group = 0;
    // Root may give a file to any ids, and chown takes bare numbers, so 1000 and 100 need no
    // account on the system.
    if (owner == 0) {
        owner = 1000;
        group = 100;
    } else {
        gid_t groups[64];
        const int count = ::getgroups(64, groups);
        // Without privileges a file can be handed only to a group the user belongs to. Zero
        // doubles as "none found", so group 0 is never picked, and if getgroups fails with -1 the
        // loop does not run and the test is skipped.
        for (int i = 0; i < count && group == 0; ++i)
            if (groups[i] != ::getegid())
                group = groups[i];
        if (group == 0)
            GTEST_SKIP() << "no second group to hand a file to";
    }
    CTempHome home;
    const auto path = home.Path() / "family.fvn";
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("old")).error, EFileError::none);
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
    // A new file belongs to whoever creates it, so a save through a temporary has to set owner and
    // group again.
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("new")).error, EFileError::none);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    // The wider mask takes in the set-id and sticky bits, which a save must not add.
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    EXPECT_EQ(Read(path), "new");
}

// A writable ledger in a folder that takes no new file: the folder is named
// as what is wrong, and the ledger stays as it was. Root may write anywhere,
// so the save runs as another user.
TEST(FileAccess, AFolderThatTakesNoNewFileIsNamed)
{
    CTempHome home;
    const auto folder = home.Path() / "shared";
    std::filesystem::create_directory(folder);
    const auto path = folder / "book.fvn";
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("old")).error, EFileError::none);
    const bool root = ::geteuid() == 0;
    // The child will run as 65534, so the ledger is given to that id, and the home folder is
    // opened to others so that the child can pass through it.
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        ::chmod(home.Path().c_str(), 0755);
    }
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    // The folder may be listed and passed through but takes no new entry, while the ledger is
    // writable by all, so only the folder can cause the refusal. The write bit is given back after
    // the child has ended, for without it an ordinary user could not delete what is inside.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const int status = InChild([&] {
        // Groups go first and the user id last: once root is given up, the other calls would be
        // refused. Status 2 tells a failed change of user from a wrong result, which gives 1.
        if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0
                     || ::setresuid(65534, 65534, 65534) != 0))
            return 2;
        const auto result = CFileAccess::WriteAtomically(path, Bytes("new"));
        return result.error == EFileError::folderDenied && result.whileCreating ? 0 : 1;
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::folderDenied, true, path),
              "Unable to write to " + path.string() + ", the folder " + folder.string() + " may not be written to.");
}

// Saves killed in mid-write, each in a process of its own, leave their
// temporaries; the next save removes them, and nothing that a live save
// holds or that only looks like one.
TEST(FileAccess, ASaveRemovesWhatKilledSavesLeftAndNothingElse)
{
    CTempHome home;
    // Six random characters do not fit behind 250 under a limit of 255, so the second name is cut
    // in its temporaries, and the clean-up must recognise them by the cut form.
    for (const std::string& name : {std::string("a.fvn"), std::string(250, 'l')}) {
        const auto path = home.Path() / name;
        ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("old")).error, EFileError::none);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(InChild([&] {
                          std::string temp;
                          const int fd = CSaveTemporary::Create(path, temp);
                          // Failing here gives status 1, which is not the expected -SIGKILL.
                          // SIGKILL cannot be caught, so nothing in the child gets a chance to
                          // remove the temporary.
                          if (fd < 0 || ::write(fd, "FOLV", 4) != 4)
                              return 1;
                          ::raise(SIGKILL);
                          return 1;
                      }),
                      -SIGKILL);
        // Made in this process and kept open over the save below, which is what marks it as still
        // in use.
        std::string live;
        const int liveFd = CSaveTemporary::Create(path, live);
        ASSERT_GE(liveFd, 0);
        // The fifth is the target. The count also shows that Create removes nothing by itself;
        // clearing up belongs to the save.
        EXPECT_EQ(FilesIn(home.Path()), 5u) << "three killed, one live";

        // The live one's name less its random part, as the user might name a file.
        const std::string liveName = std::filesystem::path(live).filename().string();
        const std::string prefix = liveName.substr(0, liveName.size() - 6);
        // Each misses the pattern in one way: too short an ending, a hyphen within the six
        // characters, a changed marker, the temporary of another file, and a plain hidden file.
        const std::set<std::string> lookAlikes = {
            prefix + "abc", prefix + "ab-def", prefix.substr(0, prefix.size() - 2) + "x-abcdef",
            ".other.fvn.~folvane-abcdef", "." + name.substr(0, 200) + ".backup",
        };
        for (const std::string& lookAlike : lookAlikes)
            std::ofstream(home.Path() / lookAlike) << "FOLV";

        ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("new")).error, EFileError::none);
        // Whole sets are compared, so a killed save's temporary still there and a file wrongly
        // removed both show.
        std::set<std::string> expected = lookAlikes;
        expected.insert(name);
        expected.insert(std::filesystem::path(live).filename().string());
        EXPECT_EQ(NamesIn(home.Path()), expected);
        EXPECT_EQ(Read(path), "new");

        ::close(liveFd);
        // Empties the folder for the second name, whose count of five starts from nothing.
        for (const std::string& left : expected)
            std::filesystem::remove(home.Path() / left);
    }
}

// Replaced or rewritten by another program is a change; touched, written
// back as it was, or removed is not, for nothing would be lost.
TEST(FileAccess, AChangedFileIsToldFromOneMerelyTouched)
{
    CTempHome home;
    const auto path = home.Path() / "a.fvn";
    // Contents decide: a new time stamp or a new file with the same text is no change, while
    // "version two" is one although it has the same 11 bytes in length as "version one".
    struct Case {
        const char* what;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"untouched", [] {}, false},
        {"touched", [&] { std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5)); }, false},
        {"written back as it was", [&] { CFileAccess::WriteAtomically(path, Bytes("version one")); }, false},
        {"removed", [&] { std::filesystem::remove(path); }, false},
        {"replaced", [&] { CFileAccess::WriteAtomically(path, Bytes("version two, longer")); }, true},
        {"replaced, same size", [&] { CFileAccess::WriteAtomically(path, Bytes("version two")); }, true},
        {"rewritten in place", [&] {
             // Past the clock's tick, so that the time stamp moves.
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             // Truncating keeps the same file, and the new text is again 11 bytes long, so neither
             // identity nor size gives this change away.
             std::ofstream(path, std::ios::binary | std::ios::trunc) << "version 2!!";
         }, true},
    };
    for (const Case& c : cases) {
        CFileStamp written;
        // Every case starts from a save and a stamp of its own, which also brings the file back
        // after the one that removes it.
        ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("version one"), &written).error, EFileError::none);
        c.change();
        EXPECT_EQ(CFileAccess::HasChanged(path, written), c.changed) << c.what;
        std::vector<std::uint8_t> bytes;
        CFileStamp read;
        // After "removed" there is nothing to read and the check is passed over; otherwise a stamp
        // taken by the read must match the file as it now stands.
        if (CFileAccess::ReadAll(path, bytes, &read) == EFileError::none) {
            EXPECT_FALSE(CFileAccess::HasChanged(path, read)) << c.what << ", as read again";
        }
    }
}

// A name stands in the message byte for byte: UTF-8 beyond Windows-1252,
// and bytes that are no UTF-8 at all.
TEST(FileMessages, NamesAsTheFileSystemSpellsThem)
{
    // The euro sign does exist in Windows-1252, as the single byte 80, yet it has to appear as its
    // three UTF-8 bytes; the lone E9 must not be dropped or replaced.
    for (const std::string name : {"/x/\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB0.fvn", "/x/caf\xE9.fvn", "/x/\xE2\x82\xAC.fvn"}) {
        EXPECT_EQ(CFileMessages::ForLoad(EFileError::ioError, name),
                  "An unexpected error occured while reading " + name + ".");
        EXPECT_EQ(CFileMessages::ForSave(EFileError::accessDenied, false, name),
                  "Unable to write to " + name + ", it is read-only or opened by someone else.");
    }
}

namespace {

std::string Acl(const std::filesystem::path& path)
{
    const std::string command = "getfacl -cp '" + path.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe))
        out.append(buf, n);
    ::pclose(pipe);
    return out;
}

} // namespace

// A ledger whose ACL lets one more user read it and keeps its group out
// (mask r--, group bits none would widen to the mask's): a save keeps the
// ACL and the user's extended attributes, on a real file system.
TEST(FileAccess, SaveKeepsTheAclAndTheUsersAttributes)
{
    CTempHome home;
    const auto path = home.Path() / "l.fvn";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0600);
    const std::string set = "setfacl -m u:nobody:r--,g::---,m::r-- '" + path.string() + "' 2>/dev/null";
    if (std::system(set.c_str()) != 0)
        GTEST_SKIP() << "this file system takes no ACL";
    const bool attributes = ::setxattr(path.c_str(), "user.tag", "blue", 4, 0) == 0;
    const std::string before = Acl(path);
    ASSERT_NE(before.find("user:nobody:r--"), std::string::npos) << before;

    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("new")).error, EFileError::none);
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(Acl(path), before);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the group bits show the ACL's mask";
    if (attributes) {
        char value[8] = {};
        EXPECT_EQ(::getxattr(path.c_str(), "user.tag", value, sizeof value), 4);
        EXPECT_STREQ(value, "blue");
    }
}

// Each refusal names its real cause: a folder is no ledger, a socket is no
// file (it cannot even be opened), and another user's file in a sticky
// folder cannot be replaced, whatever its mode lets one write.
TEST(FileAccess, RefusalsNameTheirCause)
{
    CTempHome home;
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(CFileAccess::ReadAll(home.Path(), bytes), EFileError::isFolder);
    std::filesystem::create_directory(home.Path() / "folder.fvn");
    EXPECT_EQ(CFileAccess::WriteAtomically(home.Path() / "folder.fvn", Bytes("FOLV\0\0")).error, EFileError::isFolder);
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::isFolder, home.Path()),
              "Unable to read from " + home.Path().string() + ", it is a folder.");

    const auto socketPath = home.Path() / "socket.fvn";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(CFileAccess::ReadAll(socketPath, bytes), EFileError::notAFile);
    ::close(listener);

    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file takes root to make";
    char sticky[] = "/tmp/folvane-sticky-XXXXXX";
    ASSERT_TRUE(::mkdtemp(sticky));
    ::chmod(sticky, 01777);
    const std::filesystem::path theirs = std::filesystem::path(sticky) / "theirs.fvn";
    std::ofstream(theirs) << "old";
    ::chmod(theirs.c_str(), 0666);
    EXPECT_EQ(InChild([&] {
                  if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                      return 2;
                  return CFileAccess::WriteAtomically(theirs, Bytes("new")).error == EFileError::ownedInStickyFolder ? 0 : 1;
              }),
              0);
    EXPECT_EQ(Read(theirs), "old");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::ownedInStickyFolder, true, theirs),
              "Unable to write to " + theirs.string() + ", it belongs to another user and the folder " + sticky
                  + " lets only its owner replace it.");
    std::filesystem::remove_all(sticky);
}
