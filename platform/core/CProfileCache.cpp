#include "platform/core/CProfileCache.h"

#include "platform/core/CFileAccess.h"

#include <map>
#include <sys/stat.h>

namespace {

struct CachedFile {
    struct timespec mtime {};
    off_t size = -1;
    ino_t inode = 0;
    std::shared_ptr<const CIniFile> ini;
};

std::map<std::filesystem::path, CachedFile>& Cache()
{
    static std::map<std::filesystem::path, CachedFile> cache;
    return cache;
}

} // namespace

std::shared_ptr<const CIniFile> CProfileCache::Load(const std::filesystem::path& path)
{
    static const auto empty = std::make_shared<const CIniFile>();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        Cache().erase(path);
        return empty;
    }
    CachedFile& cached = Cache()[path];
    if (cached.ini && cached.size == st.st_size && cached.inode == st.st_ino && cached.mtime.tv_sec == st.st_mtim.tv_sec
        && cached.mtime.tv_nsec == st.st_mtim.tv_nsec)
        return cached.ini;
    std::vector<std::uint8_t> bytes;
    CFileAccess::ReadAll(path, bytes);
    cached.ini = std::make_shared<const CIniFile>(
        CIniFile::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    cached.mtime = st.st_mtim;
    cached.size = st.st_size;
    cached.inode = st.st_ino;
    return cached.ini;
}
