#pragma once

// Why a file could not be read or written, in the kinds the program tells the
// user apart.
enum class EFileError {
    none,
    fileNotFound,  // the file or a folder of its path does not exist
    accessDenied,  // no permission, read-only, or locked
    diskFull,
    ioError,       // the device or the system failed underneath
    badFileName,   // the name cannot be a file at all
    notAFile,      // a device, pipe or socket: no ledger, and never waited on
    isFolder,
    ownedInStickyFolder, // another user's file, which the sticky folder lets only its owner replace
    danglingLink,  // a symbolic link to a file that does not exist
    cutShortWhileRead, // another program kept cutting it short while it was read
    changedWhileRead,  // another program kept writing it while it was read
    folderDenied,  // no new file may be made in the folder
    changedOnDisk, // another program replaced the file since it was read
    rightsNotKept, // the folder's file system cannot keep the file's ACL
    generic,
};

EFileError FileErrorFromErrno(int error);
