/*
 * Picks the helper's path, then replaces the process with it, so a return from Exec means failure.
 */
#include "tools/cli/CCliHelperLauncher.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <unistd.h>
#include <vector>

std::filesystem::path CCliHelperLauncher::Find(const std::filesystem::path& self,
                                               const std::filesystem::path& relativeDir, const char* name)
{
    const std::filesystem::path dir = self.parent_path();
    const std::filesystem::path beside = dir / name;
    if (::access(beside.c_str(), X_OK) == 0)
        return beside;
    // With self /usr/bin/folvane-cli and relativeDir ../libexec, this gives /usr/libexec/ plus
    // name; its existence is not checked here, so a missing helper shows up in Exec.
    return (dir / relativeDir / name).lexically_normal();
}

int CCliHelperLauncher::Exec(const std::filesystem::path& program, std::span<char* const> words, std::ostream& err)
{
    std::vector<char*> args;
    args.push_back(const_cast<char*>(program.c_str()));
    args.insert(args.end(), words.begin(), words.end());
    args.push_back(nullptr);
    ::execv(program.c_str(), args.data());
    err << "folvane-cli: cannot run " << program.string() << ": " << std::strerror(errno) << '\n';
    return 1;
}
