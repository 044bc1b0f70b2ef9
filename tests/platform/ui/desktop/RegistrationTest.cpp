/*
 * Follows the registration of a document type from CRegistry calls to the files a Linux desktop
 * reads. Storing the open command and the type name only fills the store; storing the extension as
 * well makes the desktop entry and the MIME package appear under XDG_DATA_HOME, so the tests
 * register it last. Those files are then checked as text, or by the desktop's own tools.
 * XDG_DATA_HOME and XDG_DATA_DIRS are pointed into a temporary home during registration, which
 * keeps the user's real desktop data out of it. ParseExec undoes the escaping of
 * CDesktopDatabase::ExecLine, so a path can be compared after a round trip.
 */
#include "platform/ui/desktop/CDesktopDatabase.h"
#include "platform/ui/desktop/CRegistry.h"
#include "platform/ui/docview/CWinApp.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Reads an Exec value back as a desktop reads it: string escapes first,
// then quoting, then field codes (a literal "%" is "%%"). Returns the
// arguments, or nothing when the value is malformed.
std::optional<std::vector<std::string>> ParseExec(const std::string& value)
{
    // First pass, string escapes only. A backslash in a path is escaped in both layers: four in
    // the value become two here and one in the quoted pass below.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            unescaped += value[i];
            continue;
        }
        // A backslash at the very end escapes nothing, so the value is malformed.
        if (++i == value.size())
            return std::nullopt;
        const char c = value[i];
        unescaped += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < unescaped.size()) {
        if (unescaped[i] == ' ') {
            ++i;
            continue;
        }
        std::string arg;
        if (unescaped[i] == '"') {
            // The loop has no end condition of its own: it leaves at the closing quote, or returns
            // nothing when the text runs out first.
            for (++i;; ++i) {
                if (i == unescaped.size())
                    return std::nullopt;
                const char c = unescaped[i];
                if (c == '"')
                    break;
                if (c == '\\') {
                    if (++i == unescaped.size())
                        return std::nullopt;
                    const char e = unescaped[i];
                    // Inside quotes a backslash may stand only before these four characters.
                    if (e != '"' && e != '`' && e != '$' && e != '\\')
                        return std::nullopt;
                    arg += e;
                } else {
                    // A bare backquote or dollar sign inside quotes is malformed; it has to come
                    // with a backslash.
                    if (c == '`' || c == '$')
                        return std::nullopt;
                    arg += c;
                }
            }
            ++i;
        } else {
            while (i < unescaped.size() && unescaped[i] != ' ')
                arg += unescaped[i++];
            // The one unquoted word accepted is the file field code, so a program path that
            // ExecLine left unquoted fails the test, even one without blanks.
            if (arg != "%f")
                return std::nullopt;
            // Stored before the percent step below, which would reject a lone "%f".
            args.push_back(arg);
            continue;
        }
        std::string literal;
        for (std::size_t k = 0; k < arg.size(); ++k) {
            if (arg[k] == '%') {
                // A percent sign must be doubled in a quoted argument: "100%%fun" gives "100%fun",
                // while "100%fun" is refused.
                if (k + 1 == arg.size() || arg[k + 1] != '%')
                    return std::nullopt;
                ++k;
            }
            literal += arg[k];
        }
        args.push_back(literal);
    }
    return args;
}

// A missing file gives empty text, so a search in the result fails instead of the read.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RegistrationTest, ExecLineKeepsEveryProgramPathWhole)
{
    // Each path holds something that one of the layers treats specially: blanks, quotes, percent
    // signs, a literal "%f", backslashes, shell characters or a tab.
    const std::string paths[] = {
        "/usr/bin/folvane",
        "/home/ann smith/My Apps/folvane",
        "/opt/\"quoted\"/folvane",
        "/opt/100%fun/%f/folvane",
        "/opt/back\\slash/$HOME/`id`/folvane",
        "/opt/it's;here&there|x/folvane",
        "/opt/tab\there/folvane",
    };
    for (const std::string& path : paths) {
        // The command arrives unquoted with " %1" at its end, so ExecLine must take everything
        // before that as one path, blanks included, and turn "%1" into "%f".
        const std::string exec = CDesktopDatabase::ExecLine(path + " %1");
        const auto args = ParseExec(exec);
        ASSERT_TRUE(args.has_value()) << exec;
        EXPECT_EQ(*args, (std::vector<std::string>{path, "%f"})) << exec;
        // A raw line break would end the Exec line early in the desktop file.
        EXPECT_EQ(exec.find('\n'), std::string::npos);
    }
}

TEST(RegistrationTest, MimeTypeIsMadeOfAllowedLetters)
{
    EXPECT_EQ(CDesktopDatabase::MimeTypeFor("folvanefile"), "application/x-folvanefile");
    // Capitals become small letters, and the blank and the slash each become a hyphen.
    EXPECT_EQ(CDesktopDatabase::MimeTypeFor("My File/Type"), "application/x-my-file-type");
}

TEST(RegistrationTest, ValuesGoToTheStoreAndTheTypeToTheDesktop)
{
    CTempHome home;
    // Nothing is created under the "system" folder, so no installed entry can affect the result.
    const auto data = home.Path() / "data";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (home.Path() / "system").c_str(), 1);
    // Given before the extension is registered, since the MIME package is written then. The name
    // differs in case from the "folvanefile" used below, and the signature must still reach that
    // type.
    CDesktopDatabase::SetFileSignature("FolvaneFile", "FOLV");
    const std::string command = "/opt/Folvane 1.0/folvane %1";
    EXPECT_EQ(CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile\\shell\\open\\command", REG_SZ,
                                     command),
              ERROR_SUCCESS);
    EXPECT_EQ(CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile", REG_SZ, "Folvane File"),
              ERROR_SUCCESS);
    // The desktop learns of the type once its extension is registered.
    EXPECT_FALSE(std::filesystem::exists(data / "applications" / "folvanefile.desktop"));
    EXPECT_EQ(CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, ".fvn", REG_SZ, "folvanefile"), ERROR_SUCCESS);

    EXPECT_EQ(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile\\shell\\open\\command"), command);
    EXPECT_EQ(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, "FOLVANEFILE"), "Folvane File");
    EXPECT_EQ(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, ".fvn"), "folvanefile");
    // A key never stored gives an empty optional, which differs from a stored empty string.
    EXPECT_FALSE(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, ".txt").has_value());
    // An equals sign in a key and a line break in a value are both refused, and with the same
    // error code.
    EXPECT_EQ(CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, "bad=key", REG_SZ, "x"), ERROR_BADKEY);
    EXPECT_EQ(CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, "k", REG_SZ, "two\nlines"), ERROR_BADKEY);

    const std::string entry = ReadText(data / "applications" / "folvanefile.desktop");
    // The line breaks inside the searched texts tie each match to whole lines, so a key that
    // merely ends in the same letters does not count.
    EXPECT_NE(entry.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    EXPECT_NE(entry.find("\nExec=\"/opt/Folvane 1.0/folvane\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-folvanefile;\n"), std::string::npos);
    const std::string mime = ReadText(data / "mime" / "packages" / "folvanefile.xml");
    EXPECT_NE(mime.find("<mime-type type=\"application/x-folvanefile\">"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.fvn\"/>"), std::string::npos);
    EXPECT_NE(mime.find("<comment>Folvane File</comment>"), std::string::npos);
    EXPECT_NE(mime.find("<magic priority=\"50\">\n      <match type=\"string\" offset=\"0\" value=\"FOLV\"/>\n"
                        "    </magic>\n"),
              std::string::npos)
        << mime;
    ::unsetenv("XDG_DATA_DIRS");
    ::unsetenv("XDG_DATA_HOME");
}

// The desktop itself, through the per-user MIME package alone, takes a
// ledger without its extension for one by its signature.
TEST(RegistrationTest, TheDesktopKnowsALedgerByItsSignature)
{
    // The shell returns 0 only if both tools are found; otherwise the test is skipped, not failed.
    if (std::system("command -v update-mime-database >/dev/null && command -v gio >/dev/null") != 0)
        GTEST_SKIP() << "no update-mime-database or gio";
    CTempHome home;
    const auto data = home.Path() / "data";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (home.Path() / "system").c_str(), 1);
    CDesktopDatabase::SetFileSignature("folvanefile", "FOLV");
    CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile\\shell\\open\\command", REG_SZ,
                           "/opt/folvane %1");
    CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile", REG_SZ, "Folvane File");
    CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, ".fvn", REG_SZ, "folvanefile");
    ::unsetenv("XDG_DATA_DIRS");
    ::unsetenv("XDG_DATA_HOME");
    // The length 6 keeps the two NUL bytes, which a plain C string would drop. With no extension
    // in the name, only the content can reveal the type.
    std::ofstream(home.Path() / "ledger-without-extension", std::ios::binary) << std::string("FOLV\0\0", 6);
    // Put before a command, these assignments hold for that command alone. The system folder is
    // real here, so the tools also see the installed MIME data.
    const std::string env = "XDG_DATA_HOME='" + data.string() + "' XDG_DATA_DIRS=/usr/share ";
    // The registration started its own update of the folder, detached; two at
    // once trip over each other's temporaries, so this one tries again.
    const std::string update = env + "update-mime-database '" + (data / "mime").string() + "' 2>/dev/null";
    bool updated = false;
    // Up to 50 tries with pauses of 100 ms, so about five seconds of waiting plus the runs
    // themselves.
    for (int i = 0; i < 50 && !updated; ++i) {
        updated = std::system(update.c_str()) == 0;
        if (!updated)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(updated);
    // std::system returns only a status, so the output of gio goes to a file that is read back.
    const std::string typeFile = (home.Path() / "type").string();
    ASSERT_EQ(std::system((env + "gio info -a standard::content-type '"
                           + (home.Path() / "ledger-without-extension").string() + "' >'" + typeFile + "'")
                              .c_str()),
              0);
    EXPECT_NE(ReadText(typeFile).find("standard::content-type: application/x-folvanefile"), std::string::npos)
        << ReadText(typeFile);
}

// The per-user entry is left out where an installed one opens the type with
// a program that is there, whichever it is (a build tree run after the
// package was installed); else it bears the installed entry's name and icon,
// or the application's, and is a valid desktop entry either way. An entry an
// earlier start left, of a program since removed, never stays.
TEST(RegistrationTest, TheDesktopEntryReadsAsTheInstalledOneOrIsLeftOut)
{
    struct Case {
        const char* what;
        const char* installedExec; // null: no installed entry; "$P": this program; "$O": another one
        const char* installedTypes;
        const char* name;          // of the per-user entry; null: none written
        const char* icon;
    };
    // The entry is left out only if the installed one lists the type and its program can be found,
    // by full path or on PATH. In the last row the program exists but the type is not listed, so
    // an entry is written with the installed name and icon.
    const Case cases[] = {
        {"none installed", nullptr, nullptr, "Folvane", "folvane"},
        {"installed, same program", "\"$P\" %f", "application/x-folvanefile;", nullptr, nullptr},
        {"installed, same program on PATH", "folvane %f", "text/plain;application/x-folvanefile;", nullptr, nullptr},
        {"installed, another program", "\"$O\" %f", "application/x-folvanefile;", nullptr, nullptr},
        {"installed, its program gone", "/usr/games/gone %f", "application/x-folvanefile;", "Folvane Ledger",
         "folvane-installed"},
        {"installed, program not on PATH", "gone-folvane %f", "application/x-folvanefile;", "Folvane Ledger",
         "folvane-installed"},
        {"installed, same program, not the type", "\"$P\" %f", "text/plain;", "Folvane Ledger", "folvane-installed"},
    };
    // Its name is the one the first row expects, where no installed entry supplies another.
    CWinApp app("Folvane");
    for (const Case& c : cases) {
        CTempHome home;
        const auto data = home.Path() / "data";
        const auto system = home.Path() / "system";
        const auto bin = home.Path() / "bin";
        std::filesystem::create_directories(bin);
        const auto program = bin / "folvane";
        // Both programs are called "folvane", but only the one in bin is on PATH, so the bare
        // "folvane" of the third row leads to this one.
        const auto other = home.Path() / "folvane";
        for (const auto& executable : {program, other}) {
            std::ofstream(executable) << "#!/bin/sh\n";
            // The owner needs execute permission, or the scripts would not pass for programs that
            // can be started.
            std::filesystem::permissions(executable, std::filesystem::perms::owner_all);
        }
        // Kept so that PATH can be put back after each row. The check for null is needed because a
        // string cannot be built from a null pointer.
        const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        ::setenv("XDG_DATA_DIRS", system.c_str(), 1);
        ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
        // The entry of an earlier start, whose program is gone.
        std::filesystem::create_directories(data / "applications");
        // Because this entry is there beforehand, the rows without a name require its removal, not
        // just that nothing is written. The other rows require its name and Exec line to be
        // replaced.
        std::ofstream(data / "applications" / "folvanefile.desktop")
            << "[Desktop Entry]\nType=Application\nName=Folvane File\nExec=\"/gone/build/folvane\" %f\n"
               "MimeType=application/x-folvanefile;\nNoDisplay=true\n";
        if (c.installedExec) {
            std::filesystem::create_directories(system / "applications");
            std::string exec = c.installedExec;
            // The placeholder is two characters long and gives way to the path made for this row,
            // which is unknown when the table is built.
            if (const auto at = exec.find("$P"); at != std::string::npos)
                exec.replace(at, 2, program.string());
            if (const auto at = exec.find("$O"); at != std::string::npos)
                exec.replace(at, 2, other.string());
            std::ofstream(system / "applications" / "folvane.desktop")
                << "[Desktop Entry]\nType=Application\nName=Folvane Ledger\nExec=" << exec
                << "\nIcon=folvane-installed\nMimeType=" << c.installedTypes << "\n";
        }
        // The command and the name go in first, as registering the extension is the step that
        // decides about the entry. It needs the changed environment, which is undone right after.
        CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile\\shell\\open\\command", REG_SZ,
                               program.string() + " %1");
        CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile", REG_SZ, "Folvane File");
        CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, ".fvn", REG_SZ, "folvanefile");
        const auto entryPath = data / "applications" / "folvanefile.desktop";
        ::setenv("PATH", path.c_str(), 1);
        ::unsetenv("XDG_DATA_DIRS");
        ::unsetenv("XDG_DATA_HOME");
        // The environment is already restored at this point, so skipping to the next row leaves
        // nothing behind.
        if (!c.name) {
            EXPECT_FALSE(std::filesystem::exists(entryPath)) << c.what;
            continue;
        }
        const std::string entry = ReadText(entryPath);
        // Holds in every row that writes an entry: the name and icon may come from the installed
        // entry, but the program is the one just registered.
        EXPECT_NE(entry.find("\nExec=\"" + program.string() + "\" %f\n"), std::string::npos) << c.what << "\n" << entry;
        EXPECT_NE(entry.find(std::string("\nName=") + c.name + "\n"), std::string::npos) << c.what << "\n" << entry;
        EXPECT_NE(entry.find(std::string("\nIcon=") + c.icon + "\n"), std::string::npos) << c.what << "\n" << entry;
        // Needs desktop-file-validate on the machine: without it the shell returns a status other
        // than 0 and the check fails.
        EXPECT_EQ(std::system(("desktop-file-validate '" + entryPath.string() + "'").c_str()), 0) << c.what;
    }
}

} // namespace
