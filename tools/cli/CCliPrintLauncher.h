#pragma once

#include <filesystem>
#include <iosfwd>

// `folvane-cli print` is a program of its own, folvane-cli-print, so that
// show, export and import load no toolkit: only printing needs Qt and the
// program's print job. The tool hands the words after "print" to it
// unchanged, in place of itself.
namespace CCliPrintLauncher {

// The print program for the tool at self: beside it (in the build folder),
// else in relativeDir from the tool's folder (where it is installed).
std::filesystem::path Find(const std::filesystem::path& self, const std::filesystem::path& relativeDir);

// Replaces this process with the print program; returns only when that
// fails, with the message written and the exit status to use.
int Exec(const std::filesystem::path& program, int argc, char** argv, std::ostream& err);

} // namespace CCliPrintLauncher
