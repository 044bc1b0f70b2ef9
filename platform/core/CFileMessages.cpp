#include "platform/core/CFileMessages.h"

namespace {

std::string WithPath(std::string_view text, const std::filesystem::path& path)
{
    std::string out(text);
    std::size_t at = out.find("%1");
    if (at != std::string::npos)
        out.replace(at, 2, path.native());
    at = out.find("%2");
    if (at != std::string::npos)
        out.replace(at, 2, std::filesystem::absolute(path).parent_path().native());
    return out;
}

constexpr const char* kNotFound = "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
constexpr const char* kDiskFull = "Destination disk drive is full.";

} // namespace

std::string CFileMessages::ForLoad(EFileError error, const std::filesystem::path& path)
{
    switch (error) {
    case EFileError::fileNotFound:
        return WithPath(kNotFound, path);
    case EFileError::accessDenied:
        return WithPath("Unable to read from %1, it is opened by someone else.", path);
    case EFileError::diskFull:
        return kDiskFull;
    case EFileError::ioError:
        return WithPath("An unexpected error occured while reading %1.", path);
    case EFileError::notAFile:
        return WithPath("Unable to read from %1, it is not a regular file.", path);
    case EFileError::cutShortWhileRead:
        return ForCutShort(path);
    case EFileError::changedWhileRead:
        return WithPath("%1 was changed by another program while it was read.", path);
    default:
        return kFailedToOpen;
    }
}

std::string CFileMessages::ForSave(EFileError error, bool whileCreating, const std::filesystem::path& path)
{
    switch (error) {
    case EFileError::accessDenied:
        return WithPath("Unable to write to %1, it is read-only or opened by someone else.", path);
    case EFileError::diskFull:
        return kDiskFull;
    case EFileError::fileNotFound:
        return WithPath(kNotFound, path);
    case EFileError::ioError:
        return WithPath("An unexpected error occured while writing %1.", path);
    case EFileError::notAFile:
        return WithPath("Unable to write to %1, it is not a regular file.", path);
    case EFileError::folderDenied:
        return WithPath("Unable to write to %1, the folder %2 may not be written to.", path);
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
