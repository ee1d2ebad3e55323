#pragma once
// "VRK54", the HVN-54 editor's settings file in the current directory: one
// 2012-byte record holding the Com Port menu position, the channel count, the
// radio's serial number and the recent-files list.
//
// Only a regular file (reached through links or not) is read, without waiting
// and no further than the record, and only a regular file is ever replaced: a
// FIFO, a device or a folder in its place reads as a missing file and is never
// written, renamed over or replaced; a link that someone other than the user
// (or the folder's owner) put in its place is never written through.

#include <QByteArray>
#include <QString>

#include <array>

namespace hvn54 {

constexpr int kSettingsRecordLength = 2012;
constexpr int kSerialNumberWidth = 8;
constexpr int kRecentFileWidth = 500;
constexpr int kRecentFileEntries = 4; // entry 0 is carried along, never used
// The longest file a write reads to keep the bytes after the record; a longer
// one is no settings file this program wrote, and a write leaves the record
// alone in it.
constexpr qint64 kMaxSettingsFileBytes = 16 * 1024;

// The record as it stands on disk.  Integers are 16-bit little-endian; texts are
// fixed-width fields, left-aligned and blank-filled: the serial number in
// Latin-1 (below), the recent files in the local 8-bit encoding.
// The text fields keep their raw bytes so that a field the editor never sets
// (recent-files entry 0) is written back exactly as it was read.
struct AirbandSettings {
    qint16 portMenuIndex = 0; // 1-based position of the chosen Com Port item; 0 = never written
    qint16 channelCount = 0;  // 1 or 6
    QByteArray serialNumber = QByteArray(kSerialNumberWidth, '\0');
    std::array<QByteArray, kRecentFileEntries> recentFiles{
        QByteArray(kRecentFileWidth, '\0'), QByteArray(kRecentFileWidth, '\0'), QByteArray(kRecentFileWidth, '\0'),
        QByteArray(kRecentFileWidth, '\0')};

    // The serial number's bytes up to the first NUL, one character each;
    // bytes that are no serial-number character are left out.
    QString serialNumberText() const;
    // The text's serial-number characters, one byte each, cut to 8 and
    // blank-filled; other characters are left out.
    void setSerialNumberText(const QString& text);
    // Entries 1 to 3 (entry 0 is never read or set by the editor).
    QString recentFile(int entry) const;
    void setRecentFile(int entry, const QString& path);

    // First run: port item 1, one channel, blank serial number and entries 1 to
    // 3; entry 0 keeps what was read (zero bytes for a missing file).
    void applyFirstRun();

    QByteArray toRecord() const;                                // exactly 2012 bytes
    static AirbandSettings fromRecord(const QByteArray& bytes); // missing bytes read as zero
};

// The characters a serial number holds, typed, stored and read alike:
// Latin-1's printable ones, 0x20 to 0x7E and 0xA0 to 0xFF, one byte each in
// the settings file.
bool isSerialNumberCharacter(QChar c);
// The text with every other character left out.
QString serialNumberCharacters(const QString& text);

// Text of a fixed-width field: decoded from the local 8-bit encoding up to the
// first NUL (the blanks that fill it are part of the text; callers trim).
QString fieldText(const QByteArray& field);
// The text encoded, cut to `width` bytes at a whole character and blank-filled.
QByteArray fieldBytes(const QString& text, int width);

// The current directory and "VRK54" joined by the platform's separator.
QString settingsPath();

// Reads record 1.  False (and `settings` cleared) when the file is missing,
// empty, no regular file or unreadable.
bool readSettingsFile(const QString& path, AirbandSettings& settings);
// Writes record 1 whole, keeping any bytes a file of at most
// kMaxSettingsFileBytes holds after it (a longer one is cut to the record).  A
// file that holds the record already is left as it is (inode and time).  The
// new contents go to a temporary file in the same folder that replaces the
// file only once every byte is written; false when that failed or was refused
// (no regular file that may be replaced): the old file stays.
bool writeSettingsFile(const QString& path, const AirbandSettings& settings);

} // namespace hvn54
