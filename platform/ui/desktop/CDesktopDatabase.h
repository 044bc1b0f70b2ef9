#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The desktop's own database of file types (freedesktop.org): a MIME type for
// each registered extension (known by its file signature too, where one is
// set) and a desktop entry that opens it with the registered command, both
// under $XDG_DATA_HOME (else ~/.local/share). The entry is written only where
// no installed entry (the program's own, named as its file is, in
// $XDG_DATA_DIRS) opens the type with a program that is there; where one does,
// an entry of ours is removed, whichever program it names. Otherwise it bears
// the installed entry's name and icon (else the application's title and the
// program's name as icon).
class CDesktopDatabase {
public:
    // A value of the registration database (CRegistry), or nothing.
    using RegistryQuery = std::function<std::optional<std::string>(std::string_view key)>;

    // Called after a registry key changed: when it is an extension whose type
    // has an open command, the type is written to the desktop's database
    // (only when that changes anything). The values are read through query.
    static void Reflect(std::string_view changedKey, const RegistryQuery& query);
    // The application's title (program text), the entry's name when no
    // installed entry gives one; the application object sets it.
    static void SetAppTitle(std::string appTitle);
    // The bytes every file of the type id starts with, by which the desktop
    // knows such a file without its extension; set before the type is
    // registered.
    static void SetFileSignature(std::string_view typeId, std::string signature);

    static std::filesystem::path DataHome();
    // "application/x-" and the type id, in the letters a MIME type may hold.
    static std::string MimeTypeFor(std::string_view typeId);
    // The program of an open command "PROGRAM %1".
    static std::filesystem::path ProgramOf(std::string_view openCommand);
    // The Exec line for an open command "PROGRAM %1": the program quoted by
    // the desktop entry rules, so that no character in its path can split or
    // change the command, followed by the file-name field code.
    static std::string ExecLine(std::string_view openCommand);
};
