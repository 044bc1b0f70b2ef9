/*
 * Checks how CProfile finds, reads and writes settings in ini files. Each test makes a CTempHome
 * and writes files into it, then asks CProfile for values or reads the written file back as text.
 * The home has to exist before the first call, since the configuration directory follows the
 * environment. Unless a CProfileMoment is alive, a changed file shows at the next read.
 */
#include "platform/core/CIniFile.h"
#include "platform/core/CProfile.h"
#include "platform/core/CProfileMoment.h"
#include "tests/support/CTempHome.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

TEST(Profile, SectionsAndKeysIgnoreCaseAndMissingKeysTakeDefaults)
{
    CTempHome home;
    // Mixes LF and CRLF line ends, blanks around the equals sign and a comment line. The second
    // sCurrency, in [other], must not be taken for the one in [Intl].
    home.WriteFile("win.ini", "; comment\n[Intl]\r\nsCurrency = DM \r\nSDECIMAL=,\n[other]\nsCurrency=x\n");
    EXPECT_EQ(CProfile::GetProfileString("intl", "scurrency", "$"), "DM");
    EXPECT_EQ(CProfile::GetProfileString("INTL", "sDecimal", "."), ",");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sThousand", ","), ",");
    EXPECT_EQ(CProfile::GetProfileString("missing", "key", "dflt"), "dflt");
    // The last argument limits the length, so "DM" is cut to "D".
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$", 1), "D");
}

TEST(Profile, IntegersReadFromLeadingDigits)
{
    struct Case { const char* text; int value; };
    // A sign is accepted, reading stops at the first other character, and no digits at all give 0.
    // A number too large for int is held at 2147483647.
    const Case cases[] = {{"12", 12}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-3", -3}, {"+4", 4}, {"99999999999", 2147483647}, {"-", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CProfile::ParseProfileInt(c.text), c.value) << c.text;

    CTempHome home;
    home.SetIntl("iCurrDigits=3x");
    EXPECT_EQ(CProfile::GetProfileInt("intl", "iCurrDigits", 2), 3);
    // The section exists but the key does not, so the default 1 comes back.
    EXPECT_EQ(CProfile::GetProfileInt("intl", "iLzero", 1), 1);
}

TEST(Profile, QuotedValuesKeepTheirBlanks)
{
    CTempHome home;
    // Without the quotes the blank would be trimmed, as the one after DM is in the first test.
    home.SetIntl("sThousand=\" \"");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sThousand", ","), " ");
}

TEST(Profile, ValuesAreReadAfreshAfterTheFileChanges)
{
    CTempHome home;
    home.SetIntl("sCurrency=A");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "A");
    home.SetIntl("sCurrency=B");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "B");
    // With the file gone altogether, the default is used rather than the last value read.
    std::filesystem::remove(home.Path() / "win.ini");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "$");
}

TEST(Profile, Utf8OnDiskIsWindows1252InTheProgram)
{
    CTempHome home;
    home.SetIntl("sCurrency=\xE2\x82\xAC");
    // The three UTF-8 bytes of the euro sign become the one byte 80; the write below goes the
    // opposite way.
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "\x80");
    ASSERT_TRUE(CProfile::WritePrivateProfileString("Window", "Sym", "\x80", "folvane.ini"));
    std::ifstream in(home.Path() / "folvane.ini");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Sym=\xE2\x82\xAC"), std::string::npos);
}

TEST(Profile, WritingKeepsOtherLinesAndUpdatesInPlace)
{
    CTempHome home;
    home.WriteFile("folvane.ini", "; mine\n[Window]\nUseSplitColor=1\nOther=x\n\n[Settings]\nPreviewPages=3\n");
    // Section and key are spelled in another case than in the file, yet the existing line has to
    // change: the read below finds 0, not 1.
    ASSERT_TRUE(CProfile::WritePrivateProfileString("window", "usesplitcolor", "0", "folvane.ini"));
    // This section is not in the file yet, so the write has to add it.
    ASSERT_TRUE(CProfile::WritePrivateProfileString("Recent File List", "File1", "a", "folvane.ini"));
    ASSERT_TRUE(CProfile::WritePrivateProfileString("Settings", "New", "5", "folvane.ini"));
    EXPECT_EQ(CProfile::GetPrivateProfileInt("Window", "UseSplitColor", 1, "folvane.ini"), 0);
    EXPECT_EQ(CProfile::GetPrivateProfileString("Window", "Other", "", "folvane.ini"), "x");
    EXPECT_EQ(CProfile::GetPrivateProfileInt("Settings", "PreviewPages", 0, "folvane.ini"), 3);
    EXPECT_EQ(CProfile::GetPrivateProfileInt("Settings", "New", 0, "folvane.ini"), 5);
    EXPECT_EQ(CProfile::GetPrivateProfileString("Recent File List", "File1", "", "folvane.ini"), "a");
    std::ifstream in(home.Path() / "folvane.ini");
    std::stringstream text;
    text << in.rdbuf();
    // rfind with position 0 can match only at the start, so this asks whether the comment is still
    // the first line.
    EXPECT_EQ(text.str().rfind("; mine", 0), 0u);
}

TEST(Profile, ConfigDirectoryFollowsTheEnvironment)
{
    CTempHome home;
    EXPECT_EQ(CProfile::ConfigDirectory(), home.Path());
    EXPECT_EQ(CProfile::SystemProfilePath(), home.Path() / "win.ini");
}

TEST(Profile, ConfigDirectoryFollowsEveryChangeOfTheEnvironment)
{
    CTempHome home;
    const auto saved = [](const char* name) {
        // The value is copied into a string because a later setenv or unsetenv may invalidate the
        // pointer from getenv.
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto folvaneHome = saved("FOLVANE_HOME");
    const auto xdg = saved("XDG_CONFIG_HOME");
    const auto userHome = saved("HOME");

    struct Case {
        const char* folvaneHome;
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // FOLVANE_HOME wins and is used as it is; next comes XDG_CONFIG_HOME with /folvane added, then
    // HOME with /.config/folvane. An empty variable counts as unset, and with none set the path
    // starts at the current directory.
    const Case cases[] = {
        {"/a", "/x", "/h", "/a"},
        {"/b", "/x", "/h", "/b"},
        {nullptr, "/x", "/h", "/x/folvane"},
        {"", "/y", "/h", "/y/folvane"},
        {nullptr, nullptr, "/h", "/h/.config/folvane"},
        {nullptr, "", "/g", "/g/.config/folvane"},
        {nullptr, nullptr, nullptr, "./.config/folvane"},
        {"/a", nullptr, nullptr, "/a"},
    };
    for (const Case& c : cases) {
        // All three variables are set or removed for each case, so nothing carries over from the
        // case before.
        restore("FOLVANE_HOME", c.folvaneHome ? std::optional<std::string>(c.folvaneHome) : std::nullopt);
        restore("XDG_CONFIG_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        restore("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(CProfile::ConfigDirectory(), c.expected) << c.expected;
        EXPECT_EQ(CProfile::SystemProfilePath(), c.expected / "win.ini");
    }
    // The environment belongs to the whole process, so later tests would see the last case if it
    // stayed.
    restore("FOLVANE_HOME", folvaneHome);
    restore("XDG_CONFIG_HOME", xdg);
    restore("HOME", userHome);
    EXPECT_EQ(CProfile::ConfigDirectory(), home.Path());
}

TEST(Profile, AMomentSeesOneVersionOfTheSystemProfile)
{
    CTempHome home;
    const auto currency = [] { return CProfile::GetProfileString("intl", "sCurrency", "$"); };
    home.SetIntl("sCurrency=A");
    {
        // The moment lasts until the end of this block; the change to B inside it stays unseen.
        const CProfileMoment moment;
        EXPECT_EQ(currency(), "A");
        home.SetIntl("sCurrency=B");
        EXPECT_EQ(currency(), "A");
        {
            const CProfileMoment inner;
            EXPECT_EQ(currency(), "A");
        }
        // The end of the inner moment must not end the outer one: reading afresh here would give
        // B.
        EXPECT_EQ(currency(), "A");
        // What the program writes itself is read back.
        EXPECT_TRUE(CProfile::WriteProfileString("intl", "sCurrency", "C"));
        EXPECT_EQ(currency(), "C");
    }
    // Both moments are over, so this change is seen at once.
    home.SetIntl("sCurrency=D");
    EXPECT_EQ(currency(), "D");
}
