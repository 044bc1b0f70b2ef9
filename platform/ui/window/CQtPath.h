#pragma once

#include <filesystem>
#include <string>

class QString;

// The crossing between paths, which are bytes on this system, and Qt's text.
// Qt can spell only names that are UTF-8; a name that is not shows with a
// replacement character for each byte Qt cannot read, as Qt's file dialog
// shows it, and a path coming back from Qt is matched against the names
// on disk, so that the file the user picked is the one opened.
class CQtPath {
public:
    static QString ToQString(const std::filesystem::path& path);
    static std::filesystem::path FromQString(const QString& text);
    // A document's title as the user reads it: its file's name in capitals,
    // UTF-8.
    static std::string DisplayTitle(const std::filesystem::path& path);
};
