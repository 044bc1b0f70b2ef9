/*
 * Derives the message from the cause, which a handler can read in m_cause.
 */
#include "platform/core/CArchiveException.h"

CArchiveException::CArchiveException(Cause cause)
    : std::runtime_error(cause == endOfFile ? "archive ended early" : "archive holds a bad format")
    , m_cause(cause)
{
}
