#include "platform/core/CFileAccess.h"
#include "platform/core/CMappedFile.h"
#include "tests/support/CTempHome.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

// A mapped file reads as ReadAll reads it, and is refused where ReadAll
// refuses it, with the same errors.
TEST(MappedFile, ReadsAndRefusesAsAWholeFileRead)
{
    CTempHome home;
    const auto text = home.Path() / "a.csv";
    WriteFile(text, "Date,Amount\n2025-01-05,1\n");
    const auto empty = home.Path() / "empty.csv";
    WriteFile(empty, "");
    const auto fifo = home.Path() / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The system's own files claim no size, and are read as ReadAll reads them.
    for (const std::filesystem::path& path : {text, empty, fifo, home.Path(), home.Path() / "missing.csv",
                                              std::filesystem::path("/dev/zero"), std::filesystem::path("/proc/version")}) {
        std::vector<std::uint8_t> read;
        const EFileError expected = CFileAccess::ReadAll(path, read);
        CMappedFile mapped;
        EXPECT_EQ(mapped.Open(path, "cut short"), expected) << path;
        EXPECT_EQ(std::vector<std::uint8_t>(mapped.Bytes().begin(), mapped.Bytes().end()), read) << path;
    }
}

// Another program that cuts the file short ends the reader with its message
// and status 1, never a crash; once the mapping is gone, also after a second
// file took the place of the first, a bus error is again what it was.
TEST(MappedFileDeathTest, AFileCutShortWhileMappedEndsTheReadWithItsMessage)
{
    CTempHome home;
    const auto path = home.Path() / "long.csv";
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    WriteFile(path, std::string(3 * page, 'x'));
    EXPECT_EXIT(
        {
            CMappedFile mapped;
            if (mapped.Open(path, "long.csv was cut short.\n") != EFileError::none)
                ::_exit(2);
            if (::truncate(path.c_str(), 0) != 0)
                ::_exit(5);
            volatile std::uint8_t last = mapped.Bytes()[3 * page - 1];
            ::_exit(last == 0 ? 3 : 4);
        },
        ::testing::ExitedWithCode(1), "long.csv was cut short.");
    struct sigaction before {};
    ::sigaction(SIGBUS, nullptr, &before);
    {
        WriteFile(path, "text");
        CMappedFile mapped;
        ASSERT_EQ(mapped.Open(path, "cut short"), EFileError::none);
        const auto other = home.Path() / "other.csv";
        WriteFile(other, "other text");
        ASSERT_EQ(mapped.Open(other, "cut short"), EFileError::none);
        EXPECT_EQ(std::string(mapped.Bytes().begin(), mapped.Bytes().end()), "other text");
    }
    struct sigaction after {};
    ::sigaction(SIGBUS, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
