#pragma once

#include <filesystem>

// The access rights a file carries beyond its mode, handed on from the file
// a save replaces to the one that takes its place (and to a kept version of
// it): the POSIX ACL and the user.* extended attributes. Without the ACL the
// new file's group bits would be the old ACL's mask, and whom the ACL kept
// out could read it.
class CFileRights {
public:
    // 0, or the errno that stopped it: ENOTSUP (or EOPNOTSUPP) when the new
    // file's file system cannot hold an ACL that grants or denies more than
    // the mode says. An old file without an ACL of its own, or on a file
    // system without any, has nothing to hand on but its mode.
    static int Copy(const std::filesystem::path& from, int toFd);
};
