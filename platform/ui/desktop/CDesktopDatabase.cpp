#include "platform/ui/desktop/CDesktopDatabase.h"

#include "platform/ui/desktop/CRegistry.h"
#include "platform/core/CFileAccess.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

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
    if (CFileAccess::ReadAll(path, old) == EFileError::none && std::string(old.begin(), old.end()) == text)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    CFileAccess::WriteAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return true;
}

void RunIfInstalled(const char* tool, const std::filesystem::path& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty())
        QProcess::startDetached(program, {QString::fromStdString(folder.string())});
}

} // namespace

std::filesystem::path CDesktopDatabase::DataHome()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
}

std::string CDesktopDatabase::MimeTypeFor(std::string_view typeId)
{
    std::string out = "application/x-";
    for (char c : typeId) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '.' || c == '+' || c == '-')
            out += static_cast<char>(std::tolower(u));
        else
            out += '-';
    }
    return out;
}

std::string CDesktopDatabase::ExecLine(std::string_view openCommand)
{
    constexpr std::string_view kArgument = " %1";
    std::string_view program = openCommand;
    if (program.size() >= kArgument.size() && program.substr(program.size() - kArgument.size()) == kArgument)
        program.remove_suffix(kArgument.size());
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
    return DesktopStringEscaped(quoted) + " %f";
}

void CDesktopDatabase::Reflect(std::string_view changedKey)
{
    if (changedKey.size() < 2 || changedKey.front() != '.')
        return;
    const auto typeId = CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, changedKey);
    if (!typeId)
        return;
    const auto command = CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, *typeId + "\\shell\\open\\command");
    if (!command)
        return;
    const std::string typeName = CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, *typeId).value_or(*typeId);
    const std::string mimeType = MimeTypeFor(*typeId);
    const std::string fileStem = mimeType.substr(std::string_view("application/x-").size());

    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"" + mimeType + "\">\n"
                            "    <comment>" + XmlEscaped(typeName) + "</comment>\n"
                            "    <glob pattern=\"*" + XmlEscaped(changedKey) + "\"/>\n"
                            "  </mime-type>\n"
                            "</mime-info>\n";
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" + DesktopStringEscaped(typeName) + "\n"
                              "Exec=" + ExecLine(*command) + "\n"
                              "MimeType=" + mimeType + ";\n"
                              "NoDisplay=true\n";
    const auto data = DataHome();
    if (WriteIfChanged(data / "mime" / "packages" / (fileStem + ".xml"), xml))
        RunIfInstalled("update-mime-database", data / "mime");
    if (WriteIfChanged(data / "applications" / (fileStem + ".desktop"), entry))
        RunIfInstalled("update-desktop-database", data / "applications");
}
