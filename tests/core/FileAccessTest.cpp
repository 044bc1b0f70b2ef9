/*
 * Checks CFileAccess against real files in a temporary home, and the wording of CFileMessages. The
 * write tests first lay down a known file, then write again under a changed mode or an injected
 * fault, and read the folder back with Read and FilesIn. Fault plans are set through a static
 * call, so each one is cleared again once its write is done.
 */
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "tests/support/CTempHome.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

std::string Read(const std::filesystem::path& p)
{
    // Binary mode keeps each byte as it stands. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t FilesIn(const std::filesystem::path& dir)
{
    // Counts the entries of this one folder, subfolders included as entries but not entered. A
    // temporary left beside the target would raise the count to 2.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

} // namespace

TEST(FileAccess, ReadTellsMissingFilesApart)
{
    CTempHome home;
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(CFileAccess::ReadAll(home.Path() / "none.fvn", bytes), EFileError::fileNotFound);
    // A missing folder on the way gives the same error as a missing file.
    EXPECT_EQ(CFileAccess::ReadAll(home.Path() / "no" / "dir.fvn", bytes), EFileError::fileNotFound);
}

TEST(FileAccess, WriteReplacesWholeAndKeepsPermissions)
{
    CTempHome home;
    auto path = home.Path() / "a.fvn";
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("old")).error, EFileError::none);
    ::chmod(path.c_str(), 0640);
    // The mode was set to 0640 by hand, so a replacement file that merely took the usual default,
    // such as 0644, would fail the check below.
    ASSERT_EQ(CFileAccess::WriteAtomically(path, Bytes("new text")).error, EFileError::none);
    EXPECT_EQ(Read(path), "new text");
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask drops the file type bits and leaves the permissions.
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
    // The bound is inclusive: the 24 characters of next give 25 plans, from 0 to 24. With the two
    // plans added below, 27 writes have to fail.
    for (std::size_t at = 0; at <= next.size(); ++at)
        plans.push_back(CFileFaultPlan{at, false, false, 5});
    plans.push_back(CFileFaultPlan{std::nullopt, true, false, 28});
    plans.push_back(CFileFaultPlan{std::nullopt, false, true, 5});
    for (const CFileFaultPlan& plan : plans) {
        CFileAccess::SetFaultPlan(plan);
        auto result = CFileAccess::WriteAtomically(path, Bytes(next));
        // Cleared before the checks, so that no later write meets this plan.
        CFileAccess::SetFaultPlan(std::nullopt);
        EXPECT_NE(result.error, EFileError::none);
        // The flag is false here although the write failed; it is true only in the missing folder
        // test below.
        EXPECT_FALSE(result.whileCreating);
        EXPECT_EQ(Read(path), "old contents");
        EXPECT_EQ(FilesIn(home.Path()), 1u);
    }
    CFileAccess::SetFaultPlan(CFileFaultPlan{std::nullopt, true, false, 28});
    // The loop asks only for some error; this write pins down which one this plan gives.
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
    // Replacing a file by rename needs write permission on the folder alone, so a read-only target
    // is refused only if the file itself is checked.
    EXPECT_EQ(CFileAccess::WriteAtomically(path, Bytes("lost")).error, EFileError::accessDenied);
    EXPECT_EQ(Read(path), "keep");
}

TEST(FileAccess, MissingFolderIsNotFoundWhileCreating)
{
    CTempHome home;
    auto path = home.Path() / "nowhere" / "a.fvn";
    auto result = CFileAccess::WriteAtomically(path, Bytes("x"));
    EXPECT_EQ(result.error, EFileError::fileNotFound);
    EXPECT_TRUE(result.whileCreating);
    // The flag goes from the write result straight into the message, as a caller that saves would
    // pass it. The path stands on a line of its own.
    EXPECT_EQ(CFileMessages::ForSave(result.error, result.whileCreating, path),
              path.string() + "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
}

TEST(FileMessages, Texts)
{
    // The path need not exist: the messages are built from the error and the name alone. Texts are
    // compared to the letter, so a change of wording must be made here too.
    const std::filesystem::path p = "/x/a.fvn";
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::accessDenied, p), "Unable to read from /x/a.fvn, it is opened by someone else.");
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::diskFull, p), "Destination disk drive is full.");
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::ioError, p), "An unexpected error occured while reading /x/a.fvn.");
    EXPECT_EQ(CFileMessages::ForLoad(EFileError::generic, p), "Failed to open document.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::accessDenied, false, p), "Unable to write to /x/a.fvn, it is read-only or opened by someone else.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::ioError, false, p), "An unexpected error occured while writing /x/a.fvn.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::badFileName, true, p), "Invalid filename.");
    EXPECT_EQ(CFileMessages::ForSave(EFileError::generic, false, p), "Failed to save document.");
}

// A name stands in the message byte for byte: UTF-8 beyond Windows-1252,
// and bytes that are no UTF-8 at all.
TEST(FileMessages, NamesAsTheFileSystemSpellsThem)
{
    // In Windows-1252 the euro sign is the single byte 80, not these three, so a message converted
    // to that code page would no longer contain name unchanged.
    for (const std::string name : {"/x/\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB0.fvn", "/x/caf\xE9.fvn", "/x/\xE2\x82\xAC.fvn"}) {
        EXPECT_EQ(CFileMessages::ForLoad(EFileError::ioError, name),
                  "An unexpected error occured while reading " + name + ".");
        EXPECT_EQ(CFileMessages::ForSave(EFileError::accessDenied, false, name),
                  "Unable to write to " + name + ", it is read-only or opened by someone else.");
    }
}
