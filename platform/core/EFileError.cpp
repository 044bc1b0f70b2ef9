/*
 * Sorts system error numbers into the few kinds the program reports; a number without a case of
 * its own becomes generic.
 */
#include "platform/core/EFileError.h"

#include <cerrno>

// Takes the number as an argument and never reads errno, so the caller must save it before another
// call changes it.
EFileError FileErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return EFileError::none;
    case ENOENT:
    case ENOTDIR:
        return EFileError::fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return EFileError::accessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return EFileError::diskFull;
    case EIO:
    case EMFILE:
    case ENFILE:
    case EBADF:
    case ESPIPE:
    case ENXIO:
    case ENODEV:
    case EISDIR:
        return EFileError::ioError;
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return EFileError::badFileName;
    default:
        return EFileError::generic;
    }
}
