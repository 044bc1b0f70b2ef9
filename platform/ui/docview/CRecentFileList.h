#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The most recently opened or saved files, newest first, kept in a section
// of the program's profile as File1, File2, ... with paths as the system
// spells them.
class CRecentFileList {
public:
    explicit CRecentFileList(int nSize = 4);

    void ReadList(const std::filesystem::path& profile);
    // Writes each entry from File1 on; places beyond the last entry that the
    // profile still fills are emptied, so the profile holds the list shown.
    void WriteList(const std::filesystem::path& profile) const;

    // Puts the path at the top; one already listed (same spelling) moves
    // there, and the oldest drops out when the list is full. A name the
    // profile cannot hold faithfully (a control character in it) is left out.
    void Add(const std::filesystem::path& path);
    int GetSize() const { return m_nSize; }
    const std::vector<std::filesystem::path>& GetEntries() const { return m_entries; }

    // The menu text of an entry: "&1 " and the path, without the folder when
    // it is the current one; an "&" of the path stays visible. The path keeps
    // the file system's spelling (UTF-8), so every name shows as it is.
    std::string GetMenuText(int index, const std::filesystem::path& currentFolder) const;

private:
    int m_nSize;
    std::vector<std::filesystem::path> m_entries;
};
