#include "platform/ui/docview/CRecentFileList.h"

#include "platform/core/CProfile.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "Recent File List";

std::string KeyFor(int index)
{
    return "File" + std::to_string(index + 1);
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
        if (!path.empty() && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
            m_entries.emplace_back(path);
    }
}

void CRecentFileList::WriteList(const std::filesystem::path& profile) const
{
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i)
        CProfile::WritePrivateProfileNative(kSection, KeyFor(i), m_entries[i].string(), profile);
}

void CRecentFileList::Add(const std::filesystem::path& path)
{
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
