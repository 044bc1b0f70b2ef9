#include "platform/core/CProfileCache.h"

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
    // What is not a regular file is never opened: a FIFO would block, a
    // device never end.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        Cache().erase(path);
        return empty;
    }
    CachedFile& cached = Cache()[path];
    if (cached.ini && cached.size == st.st_size && cached.inode == st.st_ino && cached.mtime.tv_sec == st.st_mtim.tv_sec
        && cached.mtime.tv_nsec == st.st_mtim.tv_nsec)
        return cached.ini;
    // A file too large, or replaced meanwhile by one that may not be read,
    // holds no settings.
    cached.ini = std::make_shared<const CIniFile>(CIniFile::Parse(CIniFile::ReadFile(path).value_or(std::string())));
    cached.mtime = st.st_mtim;
    cached.size = st.st_size;
    cached.inode = st.st_ino;
    return cached.ini;
}
