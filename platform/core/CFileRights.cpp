#include "platform/core/CFileRights.h"

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>
#include <vector>

namespace {

bool Unsupported(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

int CopyAcl(const char* from, int toFd)
{
    acl_t acl = ::acl_get_file(from, ACL_TYPE_ACCESS);
    if (!acl)
        return Unsupported(errno) ? 0 : errno;
    // A file that took the folder's default ACL as it was made gets the old
    // one in its place, also when that says no more than the mode.
    int error = ::acl_set_fd(toFd, acl) == 0 ? 0 : errno;
    if (error && Unsupported(error)) {
        mode_t mode = 0;
        const bool onlyMode = ::acl_equiv_mode(acl, &mode) == 0;
        if (onlyMode)
            error = 0;
    }
    ::acl_free(acl);
    return error;
}

std::optional<std::vector<char>> Get(const char* from, const char* name)
{
    for (;;) {
        const ssize_t size = ::getxattr(from, name, nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = ::getxattr(from, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE) // grew between the two calls: ask again
            return std::nullopt;
    }
}

int CopyUserAttributes(const char* from, int toFd)
{
    std::vector<char> names;
    for (;;) {
        const ssize_t size = ::listxattr(from, nullptr, 0);
        if (size <= 0)
            return 0;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::listxattr(from, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE)
            return 0;
    }
    // Only the user's own: the system's and the security modules' are not
    // the user's to hand on, and the ACL went above.
    for (std::size_t at = 0; at < names.size();) {
        const std::string name(names.data() + at);
        at += name.size() + 1;
        if (!name.starts_with("user."))
            continue;
        const auto value = Get(from, name.c_str());
        if (value && ::fsetxattr(toFd, name.c_str(), value->data(), value->size(), 0) != 0)
            return errno;
    }
    return 0;
}

} // namespace

int CFileRights::Copy(const std::filesystem::path& from, int toFd)
{
    if (const int error = CopyAcl(from.c_str(), toFd))
        return error;
    return CopyUserAttributes(from.c_str(), toFd);
}
