/*
 * Checks how the binding to libofx loads and how it fails, in process through COfxLibrary and from
 * outside by running the command line tool beside a libofx that cannot be opened. Both ways expect
 * the failure message to open with the words in kCannotLoad. The tool's test puts the broken
 * library in place through an environment variable, set before the runs and cleared after them.
 */
#include "interchange/ofx/COfxLibrary.h"
#include "tests/tools/cli/CliLedgerFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const std::string kCannotLoad = "OFX statements are read with libofx, which cannot be loaded: ";

class CliWithoutLibofx : public CliLedgerFixture {};

} // namespace

TEST(OfxLibrary, OpensTheBuildsLibofxWithEveryCallTheReaderMakes)
{
    const COfxLibrary& library = COfxLibrary::Get();
    EXPECT_TRUE(library.IsLoaded()) << library.Error();
    EXPECT_EQ(&library, &COfxLibrary::Get());
}

TEST(OfxLibrary, SaysWhyALibraryCannotServe)
{
    // The first name is found nowhere, so the message names the file. The second opens but has
    // none of libofx's calls, so the message names the function looked for: a library that merely
    // opens is not enough.
    const struct {
        const char* soname;
        const char* named; // in the message
    } cases[] = {
        {"libfolvane-absent.so.0", "libfolvane-absent.so.0"},
        {"libc.so.6", "libofx_get_new_context"},
    };
    for (const auto& c : cases) {
        const COfxLibrary library(c.soname);
        EXPECT_FALSE(library.IsLoaded()) << c.soname;
        EXPECT_EQ(library.Error().rfind(kCannotLoad, 0), 0u) << library.Error();
        EXPECT_NE(library.Error().find(c.named), std::string::npos) << library.Error();
    }
}

// A broken libofx found first: show never opens it, an OFX import says why
// it cannot read the statement and leaves the ledger as it was.
TEST_F(CliWithoutLibofx, ShowsButImportsNoOfx)
{
    const auto ledger = SaveLedger("a.fvn", {MakeItem(ADate(2025, 1, 3), 4500, true, "1001", "Rent")});
    const auto broken = Path("lib");
    std::filesystem::create_directory(broken);
    // The loader finds this empty file by its name but cannot open it as a library. With no file
    // there, the search could go on to a working libofx.
    WriteText(("lib/" FOLVANE_LIBOFX_SONAME), "");
    const auto statement = WriteText("in.ofx", "OFXHEADER:100\r\n");
    const std::string before = ReadFile(ledger);
    ::setenv("LD_LIBRARY_PATH", broken.c_str(), 1);
    const CliRun show = RunCli("show " + Quote(ledger));
    const CliRun import = RunCli("import " + Quote(ledger) + " --ofx " + Quote(statement));
    ::unsetenv("LD_LIBRARY_PATH");
    EXPECT_EQ(show.status, 0);
    EXPECT_NE(show.out.find("Rent"), std::string::npos) << show.out;
    EXPECT_EQ(import.status, 1);
    EXPECT_EQ(import.out.rfind(statement.string() + ": " + kCannotLoad, 0), 0u) << import.out;
    EXPECT_NE(import.out.find("Nothing was imported; " + ledger.string() + " is unchanged.\n"), std::string::npos)
        << import.out;
    EXPECT_EQ(ReadFile(ledger), before);
}
