/*
 * Turns an error code and the path it concerns into the sentence shown to the user. ForLoad and
 * ForSave pick a template by the error, and WithPath puts the path, and where the template asks
 * for it the folder, in place of %1 and %2. An error with no case of its own gets a general
 * sentence without a path. Nothing is kept between calls, so their order does not matter.
 */
#include "platform/core/CFileMessages.h"

namespace {

// Fills in the first %1 and the first %2 only, so a template may name each of them once.
std::string WithPath(std::string_view text, const std::filesystem::path& path)
{
    std::string out(text);
    std::size_t at = out.find("%1");
    if (at != std::string::npos)
        out.replace(at, 2, path.native());
    at = out.find("%2");
    // The path is made absolute first, since a bare file name has no parent: notes.txt with
    // /home/u as the current folder gives /home/u.
    if (at != std::string::npos)
        out.replace(at, 2, std::filesystem::absolute(path).parent_path().native());
    return out;
}

constexpr const char* kNotFound = "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
// The framework's words, after the file they are about.
constexpr const char* kDiskFull = "%1\nDestination disk drive is full.";

} // namespace

std::string CFileMessages::ForLoad(EFileError error, const std::filesystem::path& path)
{
    switch (error) {
    case EFileError::fileNotFound:
        return WithPath(kNotFound, path);
    case EFileError::accessDenied:
        return WithPath("Unable to read from %1, it is opened by someone else.", path);
    case EFileError::diskFull:
        return WithPath(kDiskFull, path);
    case EFileError::ioError:
        return WithPath("An unexpected error occured while reading %1.", path);
    case EFileError::notAFile:
        return WithPath("Unable to read from %1, it is not a regular file.", path);
    case EFileError::isFolder:
        return WithPath("Unable to read from %1, it is a folder.", path);
    // Goes through ForCutShort so that a load and a direct caller show the same words.
    case EFileError::cutShortWhileRead:
        return ForCutShort(path);
    case EFileError::changedWhileRead:
        return WithPath("%1 was changed by another program while it was read.", path);
    // Codes without a case here, changedOnDisk among them, get the general sentence.
    default:
        return kFailedToOpen;
    }
}

// whileCreating counts only for an error without a case of its own; accessDenied reads the same
// whether or not writing had begun.
std::string CFileMessages::ForSave(EFileError error, bool whileCreating, const std::filesystem::path& path)
{
    switch (error) {
    case EFileError::accessDenied:
        return WithPath("Unable to write to %1, it is read-only or opened by someone else.", path);
    case EFileError::diskFull:
        return WithPath(kDiskFull, path);
    case EFileError::fileNotFound:
        return WithPath(kNotFound, path);
    case EFileError::ioError:
        return WithPath("An unexpected error occured while writing %1.", path);
    case EFileError::notAFile:
        return WithPath("Unable to write to %1, it is not a regular file.", path);
    case EFileError::isFolder:
        return WithPath("Unable to write to %1, it is a folder.", path);
    case EFileError::ownedInStickyFolder:
        return WithPath("Unable to write to %1, it belongs to another user and the folder %2 lets only its owner "
                        "replace it.",
                        path);
    case EFileError::danglingLink:
        return WithPath("Unable to write to %1, it is a link to a file that does not exist.", path);
    case EFileError::folderDenied:
        return WithPath("Unable to write to %1, the folder %2 may not be written to.", path);
    case EFileError::rightsNotKept:
        return WithPath("Unable to write to %1, the folder %2 cannot keep the access rights it carries.", path);
    case EFileError::changedOnDisk:
        return WithPath("Unable to write to %1, another program changed it since it was read.", path);
    // A failure before any byte could be written is put down to the name, a later one to the save
    // itself.
    default:
        return whileCreating ? "Invalid filename." : "Failed to save document.";
    }
}

std::string CFileMessages::ForChangedOnDisk(const std::filesystem::path& path)
{
    return WithPath("%1 has been changed by another program since it was opened or saved here.\n"
                    "Do you want to replace it?",
                    path);
}

std::string CFileMessages::ForChangedElsewhere(const std::filesystem::path& path)
{
    return WithPath("%1 is open in another copy of Folvane, with changes that are not saved yet.", path);
}

std::string CFileMessages::ForCutShort(const std::filesystem::path& path)
{
    return WithPath("%1 was cut short by another program while it was read.", path);
}

std::string CFileMessages::ForBusy(const std::filesystem::path& path)
{
    return WithPath("Unable to write to %1, another program is writing to it. Try again when it has finished.", path);
}

// The name is joined on and not put through WithPath, because it may be a title; a %1 in it stays
// as it is.
std::string CFileMessages::ForRecoveryCopy(const std::string& name)
{
    return name + " has changes that were not saved when Folvane last ended.\nDo you want to recover them?";
}
