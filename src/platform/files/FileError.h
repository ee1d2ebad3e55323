#pragma once
// Why a file was not written or read: the system's own answer (an errno
// value: a full disk, a read-only folder, a file-size limit), or one of the
// refusals of the program's own (FileError), so that a message can name the
// cause in plain words instead of saying only that the command failed.

#include <QByteArray>
#include <QString>

#include <optional>
#include <system_error>

namespace platform {

// The program's own reasons not to write or read a file.
enum class FileError {
    NotARegularFile = 1, // a FIFO, a device, a folder, ... at the path, reached through links or not
    TooLarge,            // past the bound the file's format sets
    InUse,               // another program holds the file's lock
    LockNotUsable,       // something that is no lock stands in the place of the file's lock
    ChangedMeanwhile,    // another program replaced the file while it was read to be rewritten
};

// The refusal as a cause beside the system's answers.
std::error_code fileError(FileError error);

// The system's answer `number` (an errno value).
std::error_code systemError(int number);
// The system's answer to the call that has just failed (its errno).
std::error_code lastSystemError();

// What became of a write: true when the file was written, else false with
// the cause.
struct WriteResult {
    std::error_code cause; // empty when the file was written
    explicit operator bool() const { return !cause; }
};

// What a read gave: the bytes, or nothing and the cause.
struct ReadResult {
    std::optional<QByteArray> bytes;
    std::error_code cause; // empty when there are bytes
};

// The cause as a message shows it: the system's own words for an answer of
// the system ("No space left on device"), ours for a refusal of our own.
QString causeText(const std::error_code& cause);

} // namespace platform
