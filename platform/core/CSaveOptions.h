#pragma once

#include "platform/core/CFileStamp.h"

#include <optional>

// What a save asks of CFileAccess::WriteAtomically beyond writing the bytes.
struct CSaveOptions {
    // Refuse, with EFileError::changedOnDisk and the old file as it was, when
    // the file in the target's place just before it is replaced is not the
    // version read: m_expected, or no file at all when that has no value.
    bool m_bCheckExpected = false;
    std::optional<CFileStamp> m_expected;
    // Keep the file replaced among the ledger's previous versions.
    bool m_bKeepVersion = false;
    // A new file is readable by its owner alone, whatever the umask.
    bool m_bPrivate = false;
};
