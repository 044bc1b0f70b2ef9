/*
 * Exercises reading and writing of ini settings against real files in a temporary home: name
 * matching, number parsing, quoting, character sets, refused files and the choice of config
 * folder. A CTempHome redirects that folder to itself, so a file placed in it is the one CProfile
 * finds by its bare name, and it has to exist before any profile call. Checks compare either the
 * value CProfile returns or the text left on disk. Default values are picked to differ from what a
 * wrong read would give, so a fallback can be told from a hit.
 */
#include "platform/core/CConfigFolder.h"
#include "platform/core/CIniFile.h"
#include "platform/core/CProfile.h"
#include "platform/core/CProfileMoment.h"
#include "tests/support/CTempHome.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

TEST(Profile, SectionsAndKeysIgnoreCaseAndMissingKeysTakeDefaults)
{
    CTempHome home;
    // The text mixes LF and CRLF, blanks around the equals sign and a second sCurrency under
    // [other]. "DM" comes out only if the blanks and the carriage return are trimmed and the
    // search stays inside [Intl].
    home.WriteFile("win.ini", "; comment\n[Intl]\r\nsCurrency = DM \r\nSDECIMAL=,\n[other]\nsCurrency=x\n");
    EXPECT_EQ(CProfile::GetProfileString("intl", "scurrency", "$"), "DM");
    EXPECT_EQ(CProfile::GetProfileString("INTL", "sDecimal", "."), ",");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sThousand", ","), ",");
    EXPECT_EQ(CProfile::GetProfileString("missing", "key", "dflt"), "dflt");
    // The last argument caps the length of the result, so "DM" is cut to "D".
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$", 1), "D");
}

TEST(Profile, IntegersReadFromLeadingDigits)
{
    struct Case { const char* text; int value; };
    // Parsing takes an optional sign and then digits up to the first other character, so "12abc"
    // gives 12. Text without digits gives 0, and 99999999999 is held at the largest 32-bit int
    // instead of wrapping.
    const Case cases[] = {{"12", 12}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-3", -3}, {"+4", 4}, {"99999999999", 2147483647}, {"-", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CIniFile::ParseInt(c.text), c.value) << c.text;

    CTempHome home;
    home.SetIntl("iCurrDigits=3x");
    EXPECT_EQ(CProfile::GetProfileInt("intl", "iCurrDigits", 2), 3);
    // An absent key yields the caller's default of 1, whereas a present text without digits would
    // parse to 0.
    EXPECT_EQ(CProfile::GetProfileInt("intl", "iLzero", 1), 1);
}

TEST(Profile, QuotedValuesKeepTheirBlanks)
{
    CTempHome home;
    // Without the quotes the blank would be trimmed away like the padding around "DM" above.
    home.SetIntl("sThousand=\" \"");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sThousand", ","), " ");
}

TEST(Profile, ValuesAreReadAfreshAfterTheFileChanges)
{
    CTempHome home;
    home.SetIntl("sCurrency=A");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "A");
    // No CProfileMoment is alive here, so each call has to notice the new file, and later its
    // removal.
    home.SetIntl("sCurrency=B");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "B");
    std::filesystem::remove(home.Path() / "win.ini");
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "$");
}

TEST(Profile, Utf8OnDiskIsWindows1252InTheProgram)
{
    CTempHome home;
    // The three bytes are the euro sign in UTF-8; Windows-1252 holds it in the single byte 0x80.
    // The write below goes the opposite way.
    home.SetIntl("sCurrency=\xE2\x82\xAC");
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
    // The names differ in case from those in the file. The write must still hit the existing line;
    // the two writes after it cover a new section and a new key in an existing one.
    ASSERT_TRUE(CProfile::WritePrivateProfileString("window", "usesplitcolor", "0", "folvane.ini"));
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
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the comment is still the first line.
    EXPECT_EQ(text.str().rfind("; mine", 0), 0u);
}

TEST(Profile, ConfigDirectoryFollowsTheEnvironment)
{
    CTempHome home;
    EXPECT_EQ(CConfigFolder::Directory(), home.Path());
    EXPECT_EQ(CConfigFolder::SystemProfilePath(), home.Path() / "win.ini");
}

namespace {

// Returns the content byte for byte, so line ends and a byte-order mark can be compared. A file
// that cannot be opened gives empty text.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Editors write a byte-order mark; every profile reads past it, and a write
// keeps it.
TEST(Profile, AByteOrderMarkIsReadPastInEveryProfile)
{
    CTempHome home;
    for (const char* name : {"win.ini", "folvane.ini", "registry.ini"}) {
        home.WriteFile(name, "\xEF\xBB\xBF[intl]\r\nsShortDate=dd.MM.yyyy\r\n");
        EXPECT_EQ(CProfile::GetPrivateProfileString("intl", "sShortDate", "m/d/yy", name), "dd.MM.yyyy") << name;
        ASSERT_TRUE(CProfile::WritePrivateProfileString("intl", "sDecimal", ",", name));
        // The mark stays in front, the CRLF ends come back as LF, and the new key follows the last
        // one of its section.
        EXPECT_EQ(FileText(home.Path() / name), "\xEF\xBB\xBF[intl]\nsShortDate=dd.MM.yyyy\nsDecimal=,\n") << name;
    }
    // The header comes directly after the mark, so the section is found only if the mark is not
    // taken as part of its line.
    EXPECT_TRUE(CProfile::SystemProfileHasSection("intl"));
    EXPECT_EQ(CProfile::GetProfileString("intl", "sShortDate", "m/d/yy"), "dd.MM.yyyy");
}

// What is not a regular file is never opened blocking: it holds no settings,
// at once, and a write leaves it as it is.
TEST(Profile, AProfileThatIsNotARegularFileIsRefusedAtOnce)
{
    struct Case {
        const char* what;
        // Returns void because the ASSERT macros used in the lambdas leave their function with a
        // plain return.
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"link to a FIFO",
         [](const std::filesystem::path& p) {
             // The FIFO gets a name of its own beside the profile, so that the profile's name is
             // free for the link.
             ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0600), 0);
             std::filesystem::create_symlink(p.string() + ".fifo", p);
         }},
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        for (const char* name : {"win.ini", "folvane.ini"}) {
            CTempHome home;
            const std::filesystem::path path = home.Path() / name;
            c.make(path);
            // status() follows links, so for a link this is the type of its target. A write that
            // put a regular file in the link's place would change it.
            const auto type = std::filesystem::status(path).type();
            EXPECT_EQ(CProfile::GetPrivateProfileString("intl", "sCurrency", "$", name), "$") << c.what;
            EXPECT_EQ(CProfile::GetPrivateProfileInt("Window", "UseSplitColor", 7, name), 7) << c.what;
            EXPECT_FALSE(CProfile::WritePrivateProfileString("Window", "UseSplitColor", "0", name)) << c.what;
            EXPECT_EQ(std::filesystem::status(path).type(), type) << c.what;
        }
    }
}

// A profile costs at most what its size allows: a larger one is not read
// (its settings are the defaults) and never replaced.
TEST(Profile, AProfileLargerThanAProfileMayBeIsNotRead)
{
    struct Case {
        std::size_t blankLines;
        bool read;
    };
    // The settings text adds 20 bytes to the blank lines. The second row thus ends 44 bytes under
    // the limit, which leaves room for the 11 bytes of "sDecimal=,", and the third lies 20 bytes
    // over it.
    const Case cases[] = {
        {0, true},
        {CIniFile::kMaxFileSize - 64, true},
        {CIniFile::kMaxFileSize, false},
        {4 * 1024 * 1024, false},
    };
    for (const Case& c : cases) {
        CTempHome home;
        const std::string text = std::string(c.blankLines, '\n') + "[intl]\nsCurrency=DM\n";
        home.WriteFile("win.ini", text);
        EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), c.read ? "DM" : "$") << c.blankLines;
        EXPECT_EQ(CProfile::WriteProfileString("intl", "sDecimal", ","), c.read) << c.blankLines;
        if (!c.read) {
            EXPECT_EQ(FileText(home.Path() / "win.ini"), text);
        }
    }
}

// A value written can never add a line, a section or a key, and reads back
// exactly as it was written.
TEST(Profile, AWrittenValueReadsBackAsWritten)
{
    // The first value would open a section and set a key if its line breaks reached the file raw.
    // "a\\nb" holds a backslash and an n, which must not come back as a line break. The last one
    // gives its length because a plain C string would end at the NUL.
    const std::string values[] = {
        "other.fvn\n[Window]\nUseSplitColor=0",
        "book.fvn ",
        "  both ends\t",
        "\"quoted\"",
        "'single'",
        "\"",
        "a\\nb",
        "C:\\dir\\",
        "line\r\nbreak\r",
        "\\\\server\\share ",
        "x=y; [z]",
        "[Window]",
        "",
        std::string("nul\0inside", 10),
    };
    for (const std::string& value : values) {
        CTempHome home;
        home.WriteFile("folvane.ini", "[Window]\nOther=1\n");
        ASSERT_TRUE(CProfile::WritePrivateProfileNative("Recent File List", "File1", value, "folvane.ini"));
        ASSERT_TRUE(CProfile::WritePrivateProfileNative("Recent File List", "File2", "next", "folvane.ini"));
        EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File1", "folvane.ini"), value);
        EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File2", "folvane.ini"), "next");
        // The default 7 shows that the UseSplitColor=0 inside the first value never became a
        // setting.
        EXPECT_EQ(CProfile::GetPrivateProfileInt("Window", "UseSplitColor", 7, "folvane.ini"), 7) << value;
        // One line per key, one section header each.
        const std::string text = FileText(home.Path() / "folvane.ini");
        // Two lines were there before, and the new header with its two keys makes five, so the
        // count allows one more newline. A raw line break in a value would push it higher.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << text;
    }
}

// Files edited by hand read as they always have.
TEST(Profile, HandEditedValuesKeepTheirReading)
{
    struct Case {
        const char* line;
        const char* value;
    };
    // One matching outer pair of quotes is removed and what is inside stays as it is: "a"b" in
    // quotes gives a"b. A single quote mark has no partner and is kept, and backslashes are plain
    // characters here.
    const Case cases[] = {
        {"k=  padded  ", "padded"},
        {"k=\" kept \"", " kept "},
        {"k=' kept '", " kept "},
        {"k=\"C:\\temp\\x\"", "C:\\temp\\x"},
        {"k=a\\nb", "a\\nb"},
        {"k='a\\nb'", "a\\nb"},
        {"k=\"", "\""},
        {"k=\"a\"b\"", "a\"b"},
    };
    for (const Case& c : cases) {
        CTempHome home;
        home.WriteFile("folvane.ini", std::string("[s]\n") + c.line + "\n");
        EXPECT_EQ(CProfile::GetPrivateProfileNative("s", "k", "folvane.ini"), c.value) << c.line;
    }
}

TEST(Profile, ConfigDirectoryFollowsEveryChangeOfTheEnvironment)
{
    CTempHome home;
    // Copies the value, since the pointer from getenv may not outlive a later setenv. An unset
    // variable becomes nullopt, which keeps it distinct from an empty one.
    const auto saved = [](const char* name) {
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
    // FOLVANE_HOME is used as it stands, XDG_CONFIG_HOME gets "folvane" appended, and HOME gets
    // ".config/folvane". An empty value counts as unset, as in the fourth row, and with none of
    // the three the path starts at the current folder.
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
    // All rows run in one process, so a folder remembered from an earlier row would fail the next.
    for (const Case& c : cases) {
        restore("FOLVANE_HOME", c.folvaneHome ? std::optional<std::string>(c.folvaneHome) : std::nullopt);
        restore("XDG_CONFIG_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        restore("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(CConfigFolder::Directory(), c.expected) << c.expected;
        EXPECT_EQ(CConfigFolder::SystemProfilePath(), c.expected / "win.ini");
    }
    // Puts back the values read after CTempHome was built; the last check relies on them.
    restore("FOLVANE_HOME", folvaneHome);
    restore("XDG_CONFIG_HOME", xdg);
    restore("HOME", userHome);
    EXPECT_EQ(CConfigFolder::Directory(), home.Path());
}

TEST(Profile, AMomentSeesOneVersionOfTheSystemProfile)
{
    CTempHome home;
    const auto currency = [] { return CProfile::GetProfileString("intl", "sCurrency", "$"); };
    home.SetIntl("sCurrency=A");
    {
        const CProfileMoment moment;
        EXPECT_EQ(currency(), "A");
        // The file changes on disk while the moment is alive, yet reads keep giving the version
        // seen before.
        home.SetIntl("sCurrency=B");
        EXPECT_EQ(currency(), "A");
        {
            // Moments nest: the end of the inner one must not release the version held by the
            // outer, which the read after this block checks.
            const CProfileMoment inner;
            EXPECT_EQ(currency(), "A");
        }
        EXPECT_EQ(currency(), "A");
        // What the program writes itself is read back.
        EXPECT_TRUE(CProfile::WriteProfileString("intl", "sCurrency", "C"));
        EXPECT_EQ(currency(), "C");
    }
    // With the outer moment gone, a change from outside is seen again.
    home.SetIntl("sCurrency=D");
    EXPECT_EQ(currency(), "D");
}
