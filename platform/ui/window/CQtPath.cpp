#include "platform/ui/window/CQtPath.h"

#include <QFile>
#include <QString>

#include <system_error>

namespace {

bool Exists(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// The entry of folder whose name Qt shows as shown: the one unless several
// differ only in bytes Qt cannot read.
std::filesystem::path Matching(const std::filesystem::path& folder, const std::filesystem::path& shown)
{
    const QString wanted = CQtPath::ToQString(shown);
    std::filesystem::path found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path name = it->path().filename();
        if (CQtPath::ToQString(name) != wanted)
            continue;
        if (!found.empty())
            return shown;
        found = name;
    }
    return found.empty() ? shown : found;
}

} // namespace

QString CQtPath::ToQString(const std::filesystem::path& path)
{
    return QString::fromUtf8(path.native());
}

std::string CQtPath::DisplayTitle(const std::filesystem::path& path)
{
    return ToQString(path.filename()).toUpper().toStdString();
}

std::filesystem::path CQtPath::FromQString(const QString& text)
{
    const std::filesystem::path plain = QFile::encodeName(text).toStdString();
    if (plain.empty() || Exists(plain))
        return plain;
    // Only a name Qt could not read is looked for: one part at a time, as a
    // folder's name may be such a name too.
    std::filesystem::path resolved;
    for (const std::filesystem::path& part : plain) {
        std::filesystem::path next = resolved / part;
        if (!Exists(next) && part.native().find("\xEF\xBF\xBD") != std::string::npos)
            next = resolved / Matching(resolved, part);
        resolved = std::move(next);
    }
    return resolved;
}
