#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>

// Two commands run in programs of their own, which the tool runs in place of
// itself: `print` in folvane-cli-print, as only printing needs Qt and the
// program's print job, and an OFX import in folvane-cli-ofx, as libofx
// brings the shared C++ runtime, which this tool starts without.
namespace CCliHelperLauncher {

// The program named for the tool at self: beside it (in the build folder),
// else in relativeDir from the tool's folder (where it is installed).
std::filesystem::path Find(const std::filesystem::path& self, const std::filesystem::path& relativeDir,
                           const char* name);

// Replaces this process with program given words as its arguments; returns
// only when that fails, with the message written and the exit status to use.
int Exec(const std::filesystem::path& program, std::span<char* const> words, std::ostream& err);

} // namespace CCliHelperLauncher
