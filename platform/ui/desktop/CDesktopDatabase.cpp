#include "platform/ui/desktop/CDesktopDatabase.h"

#include "platform/core/CFileAccess.h"
#include "platform/core/CWindows1252.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A function's static, so that a static application object can set it.
std::string& AppTitle()
{
    static std::string title;
    return title;
}

// The signature each MIME type's files start with, by MIME type.
std::map<std::string, std::string>& Signatures()
{
    static std::map<std::string, std::string> signatures;
    return signatures;
}

// Works character by character, so the & of an entity it has just written is not escaped again.
// "A&B" becomes "A&amp;B".
std::string XmlEscaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// A string value of a desktop entry holds no line break and escapes "\".
std::string DesktopStringEscaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    return out;
}

// Writes the file only when its text differs; returns whether it did.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text)
{
    std::vector<std::uint8_t> old;
    // A missing or unreadable file counts as different and is written. The early return also
    // spares the caller from starting an update tool.
    if (CFileAccess::ReadAll(path, old) == EFileError::none && std::string(old.begin(), old.end()) == text)
        return false;
    std::error_code ec;
    // On a fresh account the folders may not exist yet.
    std::filesystem::create_directories(path.parent_path(), ec);
    CFileAccess::WriteAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return true;
}

void RunIfInstalled(const char* tool, const std::filesystem::path& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // Starts the tool and does not wait for it. The folder goes over as one argument without a
    // shell, so spaces in it do no harm.
    if (!program.isEmpty())
        QProcess::startDetached(program, {QString::fromStdString(folder.string())});
}

// A string value of a desktop entry as it stands for.
std::string DesktopStringUnescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        // An unlisted character after a backslash stands for itself, which also turns a doubled
        // backslash into one.
        out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

// The program an Exec value runs: its first argument, unquoted.
std::string ExecProgram(const std::string& exec)
{
    // String escaping is the outer layer and must come off before the quotes are read. After that,
    // "/opt/My App/run" %f with its quotes gives /opt/My App/run, and run %f gives run.
    const std::string value = DesktopStringUnescaped(exec);
    std::string program;
    if (value.starts_with('"')) {
        for (std::size_t i = 1; i < value.size() && value[i] != '"'; ++i) {
            if (value[i] == '\\' && i + 1 < value.size())
                ++i;
            program += value[i];
        }
    } else {
        program = value.substr(0, value.find(' '));
    }
    return program;
}

// The keys of a desktop entry's main group.
std::map<std::string, std::string> EntryKeys(const std::filesystem::path& path)
{
    std::map<std::string, std::string> keys;
    std::vector<std::uint8_t> bytes;
    if (CFileAccess::ReadAll(path, bytes) != EFileError::none)
        return keys;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    bool main = false;
    for (std::string line; std::getline(in, line);) {
        // Later groups, such as those for extra actions, may have an Exec and a Name of their own;
        // leaving the main group shuts them out.
        if (line.starts_with('['))
            main = line == "[Desktop Entry]";
        else if (const std::size_t equals = line.find('='); main && equals != std::string::npos)
            keys.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return keys;
}

// The desktop entry installed for the program (named as its file is), from
// the system's data folders; empty when there is none.
std::map<std::string, std::string> InstalledEntry(const std::filesystem::path& program)
{
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts as unset, as the base directory rules ask.
    std::istringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(list, dir, ':');) {
        if (dir.empty())
            continue;
        // /opt/app/bin/tool.bin is looked up as tool.desktop. The first folder whose entry has an
        // Exec key wins, in the order of the list.
        auto keys = EntryKeys(std::filesystem::path(dir) / "applications" / (program.stem().string() + ".desktop"));
        if (keys.contains("Exec"))
            return keys;
    }
    return {};
}

// Whether the program an entry's Exec value runs is there to run, found by
// its path or on PATH as a desktop would.
bool ProgramExists(const std::map<std::string, std::string>& entry)
{
    const auto exec = entry.find("Exec");
    if (exec == entry.end())
        return false;
    const std::filesystem::path runs = ExecProgram(exec->second);
    if (!runs.has_parent_path())
        return !QStandardPaths::findExecutable(QString::fromStdString(runs.string())).isEmpty();
    std::error_code ec;
    return std::filesystem::is_regular_file(runs, ec) && ::access(runs.c_str(), X_OK) == 0;
}

bool HandlesType(const std::map<std::string, std::string>& entry, const std::string& mimeType)
{
    const auto types = entry.find("MimeType");
    // The added semicolons make whole items match: application/x-foo is not found in a list that
    // holds just application/x-foobar.
    return types != entry.end() && (";" + types->second + ";").find(";" + mimeType + ";") != std::string::npos;
}

// The MIME package's rule for a file of the type by any name: its signature
// at the start, as the installed package gives it.
std::string MagicOf(const std::string& mimeType)
{
    const auto signature = Signatures().find(mimeType);
    if (signature == Signatures().end() || signature->second.empty())
        return {};
    // A backslash starts an escape in a magic string.
    std::string value;
    for (char c : signature->second) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return "    <magic priority=\"50\">\n"
           "      <match type=\"string\" offset=\"0\" value=\"" + XmlEscaped(value) + "\"/>\n"
           "    </magic>\n";
}

} // namespace

std::filesystem::path CDesktopDatabase::DataHome()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the current folder.
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
}

// "Sample.Doc 1" becomes "application/x-sample.doc-1". Distinct ids can meet in one result, as "a
// b" and "A-B" do. A slash turns into a hyphen, so the part after the prefix can serve as a file
// name.
std::string CDesktopDatabase::MimeTypeFor(std::string_view typeId)
{
    std::string out = "application/x-";
    for (char c : typeId) {
        // std::isalnum is undefined for negative values, which a plain char above 127 may have.
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '.' || c == '+' || c == '-')
            out += static_cast<char>(std::tolower(u));
        else
            out += '-';
    }
    return out;
}

std::filesystem::path CDesktopDatabase::ProgramOf(std::string_view openCommand)
{
    constexpr std::string_view kArgument = " %1";
    // Cuts just the ending, so spaces inside the program's path stay.
    if (openCommand.size() >= kArgument.size() && openCommand.substr(openCommand.size() - kArgument.size()) == kArgument)
        openCommand.remove_suffix(kArgument.size());
    return std::filesystem::path(std::string(openCommand));
}

std::string CDesktopDatabase::ExecLine(std::string_view openCommand)
{
    const std::string program = ProgramOf(openCommand).string();
    // Inside a quoted argument ", `, $ and \ take a backslash; a literal %
    // is written %%. String escaping then doubles every backslash.
    std::string quoted = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    quoted += '"';
    // For /opt/a$b the quoting step gives /opt/a\$b and the string escaping /opt/a\\$b, both
    // inside double quotes. The field code stays outside them, because it is not expanded within a
    // quoted argument.
    return DesktopStringEscaped(quoted) + " %f";
}

void CDesktopDatabase::Reflect(std::string_view changedKey, const RegistryQuery& query)
{
    if (changedKey.size() < 2 || changedKey.front() != '.')
        return;
    const auto typeId = query(changedKey);
    if (!typeId)
        return;
    const auto command = query(*typeId + "\\shell\\open\\command");
    if (!command)
        return;
    const std::string typeName = query(*typeId).value_or(*typeId);
    const std::string mimeType = MimeTypeFor(*typeId);
    const std::string fileStem = mimeType.substr(std::string_view("application/x-").size());

    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"" + mimeType + "\">\n"
                            "    <comment>" + XmlEscaped(typeName) + "</comment>\n"
                            "    <glob pattern=\"*" + XmlEscaped(changedKey) + "\"/>\n"
                            + MagicOf(mimeType) +
                            "  </mime-type>\n"
                            "</mime-info>\n";
    const auto data = DataHome();
    if (WriteIfChanged(data / "mime" / "packages" / (fileStem + ".xml"), xml))
        RunIfInstalled("update-mime-database", data / "mime");

    // Where an installed entry opens the type, the files are the installed
    // program's: an entry of ours would take them over from it (also one a
    // build tree or a program since removed left), and outlive the package.
    const std::filesystem::path program = ProgramOf(*command);
    const auto installed = InstalledEntry(program);
    const std::filesystem::path entryPath = data / "applications" / (fileStem + ".desktop");
    if (HandlesType(installed, mimeType) && ProgramExists(installed)) {
        std::error_code ec;
        if (std::filesystem::remove(entryPath, ec))
            RunIfInstalled("update-desktop-database", data / "applications");
        return;
    }
    // Otherwise the entry reads and looks like the installed one: its name
    // and icon, else the application's title and the icon named as the
    // program is.
    const std::string& title = AppTitle();
    const std::string name = installed.contains("Name") ? installed.at("Name")
        : !title.empty()                                ? DesktopStringEscaped(CWindows1252::ToUtf8(title))
                                                        : DesktopStringEscaped(typeName);
    const std::string icon = installed.contains("Icon") ? installed.at("Icon") : DesktopStringEscaped(program.stem().string());
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" + name + "\n"
                              "Icon=" + icon + "\n"
                              "Exec=" + ExecLine(*command) + "\n"
                              "MimeType=" + mimeType + ";\n"
                              "NoDisplay=true\n";
    if (WriteIfChanged(entryPath, entry))
        RunIfInstalled("update-desktop-database", data / "applications");
}

// Holds program text, converted to UTF-8 when an entry is written. It has to be set before Reflect
// runs to show in that entry.
void CDesktopDatabase::SetAppTitle(std::string appTitle)
{
    AppTitle() = std::move(appTitle);
}

void CDesktopDatabase::SetFileSignature(std::string_view typeId, std::string signature)
{
    Signatures()[MimeTypeFor(typeId)] = std::move(signature);
}
