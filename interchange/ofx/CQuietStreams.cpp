/*
 * Points descriptors 1 and 2 at /dev/null in the constructor and brings back the duplicates kept
 * of them in the destructor.
 */
#include "interchange/ofx/CQuietStreams.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

CQuietStreams::CQuietStreams()
{
    std::fflush(stdout);
    std::fflush(stderr);
    m_out = ::dup(1);
    m_err = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::close(null);
    }
}

CQuietStreams::~CQuietStreams()
{
    // Text still buffered has to go while /dev/null is in place, or it would appear once the
    // descriptors are back.
    std::fflush(stdout);
    std::fflush(stderr);
    if (m_out >= 0) {
        ::dup2(m_out, 1);
        ::close(m_out);
    }
    if (m_err >= 0) {
        ::dup2(m_err, 2);
        ::close(m_err);
    }
}
