#include "platform/ui/docview/CRecentFileList.h"

#include "platform/core/CProfile.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "Recent File List";

std::string KeyFor(int index)
{
    return "File" + std::to_string(index + 1);
}

// A profile holds one value a line: a name with a control character in it
// (a line break above all) could not be read back as it was written.
bool Storable(const std::filesystem::path& path)
{
    return !path.empty() && std::ranges::none_of(path.native(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

} // namespace

CRecentFileList::CRecentFileList(int nSize)
    : m_nSize(nSize)
{
}

void CRecentFileList::ReadList(const std::filesystem::path& profile)
{
    m_entries.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const std::string path = CProfile::GetPrivateProfileNative(kSection, KeyFor(i), profile);
        // A profile edited by hand may name a file twice; the list never does.
        if (Storable(path) && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
            m_entries.emplace_back(path);
    }
}

void CRecentFileList::WriteList(const std::filesystem::path& profile) const
{
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i)
        CProfile::WritePrivateProfileNative(kSection, KeyFor(i), m_entries[i].string(), profile);
    // Places the list no longer fills are emptied, so that what is read back
    // is what was shown.
    for (int i = static_cast<int>(m_entries.size()); i < m_nSize; ++i)
        if (!CProfile::GetPrivateProfileNative(kSection, KeyFor(i), profile).empty())
            CProfile::WritePrivateProfileNative(kSection, KeyFor(i), "", profile);
}

void CRecentFileList::Add(const std::filesystem::path& path)
{
    if (!Storable(path))
        return;
    std::erase(m_entries, path);
    m_entries.insert(m_entries.begin(), path);
    if (static_cast<int>(m_entries.size()) > m_nSize)
        m_entries.resize(m_nSize);
}

std::string CRecentFileList::GetMenuText(int index, const std::filesystem::path& currentFolder) const
{
    const std::filesystem::path& path = m_entries.at(index);
    const std::string shown = path.parent_path() == currentFolder ? path.filename().string() : path.string();
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (char c : shown) {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}
