#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>

// `print` runs in a program of its own, folvane-cli-print, which the tool
// runs in place of itself, as only printing needs Qt and the program's print job.
namespace CCliHelperLauncher {

// The program named for the tool at self: beside it (in the build folder),
// else in relativeDir from the tool's folder (where it is installed).
std::filesystem::path Find(const std::filesystem::path& self, const std::filesystem::path& relativeDir,
                           const char* name);

// Replaces this process with program given words as its arguments; returns
// only when that fails, with the message written and the exit status to use.
int Exec(const std::filesystem::path& program, std::span<char* const> words, std::ostream& err);

} // namespace CCliHelperLauncher
