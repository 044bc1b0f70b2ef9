/*
 * Runs the built tool through the shell and checks its general manners: which stream a text goes
 * to, which exit status it carries, and how the first start fills in the settings. RunCliStream
 * adds a redirection so that one stream reaches the pipe while the other is dropped. Each test
 * makes its CTempHome before the first run, because the tool finds its settings folder through the
 * environment it inherits.
 */
#include "tests/support/CTempHome.h"
#include "tests/tools/cli/CliRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A shell command line, with what it writes to standard output.
CliRun RunShell(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf {};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    // Closed only after reading to the end: a tool still writing into a closed pipe could be ended
    // by a signal, and its status would be lost.
    return {WEXITSTATUS(::pclose(pipe)), out};
}

// The tool with only one of its streams caught: "2>/dev/null" for standard
// output, "2>&1 >/dev/null" for standard error.
CliRun RunCliStream(const std::string& args, const std::string& redirect)
{
    // The shell applies redirections from left to right, so "2>&1 >/dev/null" ties standard error
    // to the pipe before standard output is dropped. The other way round, both would be lost.
    return RunShell(std::string(FOLVANE_CLI) + " " + args + " " + redirect);
}

TEST(CliConventions, HelpAndVersionGoToStandardOutput)
{
    CTempHome home;
    CliRun run = RunCliStream("--help", "2>/dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("usage: folvane-cli show FILE", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("folvane-cli --help | --version\n"), std::string::npos);

    run = RunCliStream("--version", "2>/dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "folvane-cli " FOLVANE_VERSION "\n");
    // Neither reads nor writes the settings.
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "win.ini"));
}

TEST(CliConventions, AWrongCommandOrOptionGivesTheUsageOnStandardError)
{
    CTempHome home;
    for (const char* args : {"", "--helps", "--help show", "--version x", "frobnicate", "show", "export a.fvn --xls",
                             "import a.fvn --csv"}) {
        // Two runs for each command line: the first sees only standard error, which must begin
        // with the usage, the second only standard output, which must be empty.
        CliRun err = RunCliStream(args, "2>&1 >/dev/null");
        EXPECT_EQ(err.status, 2) << args;
        EXPECT_EQ(err.out.rfind("usage: folvane-cli", 0), 0u) << args << ": " << err.out;
        EXPECT_EQ(RunCliStream(args, "2>/dev/null").out, "") << args;
    }
}

// The first start under a German locale writes its formats, and show uses them.
TEST(CliConventions, TheFirstStartSeedsTheRegionalFormatsFromTheLocale)
{
    CTempHome home;
    const auto locales = home.Path() / "locales";
    std::filesystem::create_directories(locales);
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // The locale is built inside the temporary folder, so nothing need be installed; where
    // localedef fails, the test is skipped rather than failed.
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    const auto ledger = home.Path() / "a.fvn";
    // Rent: debit 1,450.00 on 1 March 1994.
    const unsigned char bytes[] = {'F', 'O', 'L',  'V',  0x01, 0x00, 0x03, '1',  '0',  '1',  0x04, 'R',  'e', 'n',
                                   't', 1,   0x03, 0xCA, 0x07, 0x01, 0x24, 0x68, 0x36, 0x02, 0x00, 0x01};
    std::ofstream(ledger, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);

    // The LC_ variables take precedence over LANG, so any that the caller has set must go for the
    // German locale to apply. LOCPATH points to the folder built above.
    const std::string env = "env -u LC_ALL -u LC_MONETARY -u LC_NUMERIC -u LC_TIME LOCPATH='" + locales.string() +
                            "' LANG=de_DE.UTF-8 ";
    const std::string show = "show '" + ledger.string() + "'";
    const std::string expected = "101\t01.03.1994\tRent\t-1.450,00 \xE2\x82\xAC\nTotal:\t-1.450,00 \xE2\x82\xAC\n";
    CliRun run = RunShell(env + FOLVANE_CLI + " " + show);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    std::ifstream in(home.Path() / "win.ini");
    const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(ini.find("sShortDate=dd.mm.yyyy"), std::string::npos) << ini;

    // Written once: from then on the settings are the user's.
    run = RunCliStream(show, "2>&1");
    // This run goes without the LANG and LOCPATH of the first, so the German formats now come from
    // win.ini.
    EXPECT_EQ(run.out, expected);
}

} // namespace
