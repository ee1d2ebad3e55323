#include "platform/files/FileError.h"

#include <cerrno>
#include <string>

namespace platform {
namespace {

class FileErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "chanmira file"; }
    std::string message(int value) const override {
        switch (FileError(value)) {
        case FileError::NotARegularFile: return "Not a regular file";
        case FileError::TooLarge: return "Larger than such a file may be";
        case FileError::InUse: return "In use by another program";
        case FileError::LockNotUsable: return "Its lock file is not a regular lock file";
        case FileError::ChangedMeanwhile: return "Changed by another program while it was being saved";
        }
        return "Unknown cause";
    }
};

} // namespace

std::error_code fileError(FileError error) {
    static const FileErrorCategory category;
    return {int(error), category};
}

std::error_code systemError(int number) { return {number, std::generic_category()}; }

// A failed call that left no errno still failed: it is told as an I/O error
// rather than as no cause at all, which would read as success.
std::error_code lastSystemError() { return systemError(errno != 0 ? errno : EIO); }

QString causeText(const std::error_code& cause) { return QString::fromLocal8Bit(cause.message()); }

} // namespace platform
