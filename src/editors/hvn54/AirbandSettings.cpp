/*
 * Converts the settings record to and from its on-disk bytes. fromRecord pads whatever was read
 * with zeros to the full record length and slices it at fixed offsets. toRecord writes each field
 * back at the same offsets, cut or NUL-padded to its width. The text fields stay raw bytes in
 * AirbandSettings, and the accessors decode them: the serial number as Latin-1 filtered to its
 * allowed characters, the recent files in the local 8-bit encoding up to the first NUL.
 * readSettingsFile and writeSettingsFile wrap the platform file helpers around these two
 * conversions.
 */
#include "editors/hvn54/AirbandSettings.h"

#include "platform/ControlCodes.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/SmallFile.h"

#include <QDir>
#include <QtEndian>

#include <optional>

namespace hvn54 {
namespace {

// The two 16-bit integers sit at 0 and 2, the 8-byte serial number starts at 4, and the four
// 500-byte recent-file entries start at 12. The last entry ends at 12 + 4 × 500 = 2012, the record
// length.
constexpr int kPortOffset = 0;
constexpr int kCountOffset = 2;
constexpr int kSerialOffset = 4;
constexpr int kRecentOffset = 12;

// Byte by byte through checked access (a raw two-byte read trips GCC's bounds
// warning in the sanitizer build).
qint16 readInt16(const QByteArray& bytes, int offset) {
    const auto low = static_cast<quint8>(bytes.at(offset));
    const auto high = static_cast<quint8>(bytes.at(offset + 1));
    // Low byte first, so the bytes 0x34 0x12 give 0x1234. The cast through quint16 lets 0xFF 0xFF
    // come back as -1.
    return static_cast<qint16>(static_cast<quint16>(low | (high << 8)));
}

void writeInt16(QByteArray& bytes, int offset, qint16 value) { qToLittleEndian<qint16>(value, bytes.data() + offset); }

QByteArray fixedWidth(const QByteArray& field, int width) {
    QByteArray out = field.left(width);
    // Padding uses NULs, not blanks, so a short field read back through fieldText ends at its
    // first NUL.
    if (out.size() < width) out.append(width - out.size(), '\0');
    return out;
}

} // namespace

QString fieldText(const QByteArray& field) {
    const int nul = field.indexOf('\0');
    return QString::fromLocal8Bit(nul < 0 ? field : field.left(nul));
}

QByteArray fieldBytes(const QString& text, int width) {
    QByteArray out;
    out.reserve(width);
    // Whole characters only: a surrogate pair or a multi-byte sequence that does
    // not fit any more ends the field.
    for (int i = 0; i < text.size();) {
        // A high surrogate at the very end of the text has no partner and is encoded on its own.
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray encoded = text.mid(i, len).toLocal8Bit();
        if (out.size() + encoded.size() > width) break;
        out.append(encoded);
        i += len;
    }
    // Filling with blanks leaves the field without a NUL, so fieldText returns the blanks too. For
    // example, a 4-character path in a 500-byte field reads back followed by 496 spaces.
    out.append(width - out.size(), ' ');
    return out;
}

bool isSerialNumberCharacter(QChar c) {
    const char16_t u = c.unicode();
    // The u <= 0xFF test keeps every accepted character within one Latin-1 byte, so toLatin1 in
    // setSerialNumberText loses nothing.
    return u <= 0xFF && !platform::isControlCode(u) && (u < 0x80 || u >= 0xA0);
}

QString serialNumberCharacters(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (isSerialNumberCharacter(c)) kept.append(c);
    return kept;
}

QString AirbandSettings::serialNumberText() const {
    const int nul = serialNumber.indexOf('\0');
    return serialNumberCharacters(QString::fromLatin1(nul < 0 ? serialNumber : serialNumber.left(nul)));
}

void AirbandSettings::setSerialNumberText(const QString& text) {
    // Filtering happens before cutting to 8. For example, "AB€1234567" first loses the €, which
    // lies above 0xFF, and then keeps "AB123456".
    QByteArray bytes = serialNumberCharacters(text).left(kSerialNumberWidth).toLatin1();
    bytes.append(kSerialNumberWidth - bytes.size(), ' ');
    serialNumber = bytes;
}

QString AirbandSettings::recentFile(int entry) const {
    // Entry 0 and out-of-range numbers give an empty string and never index the array.
    if (entry < 1 || entry >= kRecentFileEntries) return QString();
    return fieldText(recentFiles[entry]);
}

void AirbandSettings::setRecentFile(int entry, const QString& path) {
    if (entry < 1 || entry >= kRecentFileEntries) return;
    recentFiles[entry] = fieldBytes(path, kRecentFileWidth);
}

void AirbandSettings::applyFirstRun() {
    portMenuIndex = 1;
    channelCount = 1;
    setSerialNumberText(QString());
    for (int i = 1; i < kRecentFileEntries; ++i) setRecentFile(i, QString());
}

QByteArray AirbandSettings::toRecord() const {
    QByteArray bytes(kSettingsRecordLength, '\0');
    writeInt16(bytes, kPortOffset, portMenuIndex);
    writeInt16(bytes, kCountOffset, channelCount);
    bytes.replace(kSerialOffset, kSerialNumberWidth, fixedWidth(serialNumber, kSerialNumberWidth));
    for (int i = 0; i < kRecentFileEntries; ++i)
        bytes.replace(kRecentOffset + i * kRecentFileWidth, kRecentFileWidth,
                      fixedWidth(recentFiles[i], kRecentFileWidth));
    return bytes;
}

AirbandSettings AirbandSettings::fromRecord(const QByteArray& bytes) {
    // Padding first makes every offset below valid even for a short file. For example, a 3-byte
    // file gives channelCount from its third byte alone, with the fourth byte read as zero.
    const QByteArray record = fixedWidth(bytes, kSettingsRecordLength);
    AirbandSettings s;
    s.portMenuIndex = readInt16(record, kPortOffset);
    s.channelCount = readInt16(record, kCountOffset);
    s.serialNumber = record.mid(kSerialOffset, kSerialNumberWidth);
    for (int i = 0; i < kRecentFileEntries; ++i)
        s.recentFiles[i] = record.mid(kRecentOffset + i * kRecentFileWidth, kRecentFileWidth);
    return s;
}

QString settingsPath() {
    return QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator() + QStringLiteral("VRK54");
}

bool readSettingsFile(const QString& path, AirbandSettings& settings) {
    settings = AirbandSettings();
    const std::optional<QByteArray> bytes = platform::readFileHead(path, kSettingsRecordLength);
    // An empty file counts as missing. The cleared settings then carry port index 0, which load
    // treats as a first run.
    if (!bytes || bytes->isEmpty()) return false;
    settings = AirbandSettings::fromRecord(*bytes);
    return true;
}

bool writeSettingsFile(const QString& path, const AirbandSettings& settings) {
    return bool(platform::writeFileBytes(path, 0, settings.toRecord(), kMaxSettingsFileBytes, kSettingsRecordLength));
}

} // namespace hvn54
