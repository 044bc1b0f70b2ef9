#pragma once

#include <stdexcept>

// Raised by an archive that cannot go on: the stored bytes ran out, or they are
// not what the reader expects.
class CArchiveException : public std::runtime_error {
public:
    enum Cause { endOfFile, badFormat };

    explicit CArchiveException(Cause cause);

    Cause m_cause;
};
