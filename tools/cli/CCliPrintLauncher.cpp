/*
 * Locates the print program, then runs it in this process's place with the remaining words.
 */
#include "tools/cli/CCliPrintLauncher.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <unistd.h>
#include <vector>

std::filesystem::path CCliPrintLauncher::Find(const std::filesystem::path& self,
                                              const std::filesystem::path& relativeDir)
{
    const std::filesystem::path dir = self.parent_path();
    const std::filesystem::path beside = dir / "folvane-cli-print";
    // Being present is not enough: a file there without execute permission is passed over for the
    // installed path.
    if (::access(beside.c_str(), X_OK) == 0)
        return beside;
    return (dir / relativeDir / "folvane-cli-print").lexically_normal();
}

int CCliPrintLauncher::Exec(const std::filesystem::path& program, int argc, char** argv, std::ostream& err)
{
    // argv[0] is the tool, argv[1] "print"; the rest goes as it came.
    std::vector<char*> args;
    args.push_back(const_cast<char*>(program.c_str()));
    // For "folvane-cli print FILE" argc is 3, so the new list is the program's path, FILE and the
    // closing null.
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    // execv finds the end of the list by this null.
    args.push_back(nullptr);
    ::execv(program.c_str(), args.data());
    err << "folvane-cli: cannot run " << program.string() << ": " << std::strerror(errno) << '\n';
    return 1;
}
