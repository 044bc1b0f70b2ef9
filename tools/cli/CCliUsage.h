#pragma once

#include <iosfwd>

// The tool's usage lines, the same from the tool and from its print program.
namespace CCliUsage {

// Writes the lines, with the print command's when it is built; returns the
// exit status of a command line that is no request.
int Write(std::ostream& out, bool bWithPrint);

} // namespace CCliUsage
