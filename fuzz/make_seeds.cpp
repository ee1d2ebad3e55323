// Writes the seed corpora of the fuzz targets with the project's own writers:
//   chanmira_fuzz_seeds <folder>   (fuzz/seeds of the source tree)
// Each target's folder gets a few small inputs, each named after what it
// holds.  Inputs that once found a fault are kept beside them by hand
// ("regression-..."); this program leaves them alone.

#include "FuzzProfiles.h"
#include "FuzzSupport.h"
#include "editors/hvn54/AirbandSettings.h"
#include "editors/hvn54/ChannelFile54.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/transfer/ChannelTransfer.h"
#include "editors/satcom/SatcomFile.h"
#include "editors/satcom/SatcomRecord.h"
#include "editors/satcom/SatcomTransfer.h"
#include "support/radiomenu/RadioMenu.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QString root;

void seed(const char* target, const QString& name, const QByteArray& bytes) {
    const QString folder = root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzing::fail("a seed cannot be written", name.toLocal8Bit());
}

// A few channels of a band that use every field: lists, narrow, tones, codes.
std::vector<pattern::ChannelRecord> sampleChannels(const pattern::BandProfile& band) {
    std::vector<pattern::ChannelRecord> records;
    for (int i = 0; i < 3; ++i) {
        pattern::ChannelRecord r = pattern::DefaultsFile::createdRecord(band);
        r.description.assign(QByteArray("CHAN ") + QByteArray::number(i + 1));
        r.scanBits = qint16(i == 0 ? 0 : i == 1 ? 5 : 31);
        r.mode = qint16(i % 2);
        r.rxTone = qint16(i == 0 ? 63 : 12 * i);
        r.txTone = qint16(i == 2 ? 0 : 63);
        r.rxCode = qint16(i == 1 ? 023 : 0);
        r.txCode = qint16(i == 2 ? 0754 : 0);
        records.push_back(r);
    }
    return records;
}

// The lines of a band's first channels and of its guard rows, as a file.
QByteArray bandLines(const pattern::EditorProfile& profile, int band, pattern::LineTarget target) {
    QByteArray lines;
    const pattern::BandProfile& b = profile.band(band);
    const auto records = sampleChannels(b);
    for (int row = 0; row < int(records.size()); ++row)
        lines += pattern::buildChannelLine(profile, records[size_t(row)], band, row, target) + "\r\n";
    for (int row = b.rows - b.guardRows; row < b.rows; ++row)
        lines += pattern::buildChannelLine(profile, records[2], band, row, target) + "\r\n";
    return lines;
}

void patternSeeds() {
    const auto& profiles = fuzzing::fuzzProfiles();
    for (size_t p = 0; p < profiles.size(); ++p) {
        const pattern::EditorProfile& profile = *profiles[p].profile;
        const QString name = QLatin1String(profiles[p].name);
        QByteArray created;
        for (const pattern::ChannelRecord& r : pattern::DefaultsFile::createdRecords(profile)) created += r.toStored();
        seed("fuzz_defaults_file", name + "-created", created);

        for (int band = 0; band < profile.bandCount(); ++band) {
            const QString bandName = name + QLatin1Char('-') +
                                     profile.band(band).label.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
            const QByteArray file = bandLines(profile, band, pattern::LineTarget::File);
            seed("fuzz_channel_file", bandName, file);
            // Upload (options: the band shown), the radio's lines, then silence.
            const char header[] = {char(p), char(band << 4)};
            const QByteArray radio = bandLines(profile, band, pattern::LineTarget::Radio);
            seed("fuzz_upload", bandName + "-upload", QByteArray(header, 2) + radio);
            // The same in chunks and after a pause, with a late end (the
            // option bit 1 of this seed is no longer read).
            const char choose[] = {char(p), char(2 | 1 | band << 4)};
            QByteArray paced = radio;
            paced.replace("\r\n", "\r\n\x14");
            seed("fuzz_upload", bandName + "-upload-chooses-band",
                 QByteArray(choose, 2) + "\x11junk\r\n" + paced + "\x12");
            // Download of rows 1 and 3, each answered by ENQ.
            const char download[] = {char(p), char(4 | band << 4), char(0x05)};
            seed("fuzz_upload", bandName + "-download", QByteArray(download, 3) + "\x05\x14\x05");
        }
        // A guard row named by its letters, as some radios send them.
        if (profile.readsGuardLetterLines())
            seed("fuzz_channel_file", name + "-guard-letters",
                 bandLines(profile, 0, pattern::LineTarget::File) +
                     "GD1 GUARD    157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  \r\n");
    }

    // Worked values of the entry checks and codes.
    const struct {
        const char* name;
        const char* text;
    } values[] = {{"vhf", "157.0000"},    {"vlo", "41.0000"},     {"vlo-box-typed", " 41.002"}, {"uhf", "457.0125"},
                  {"raster", "138.0025"}, {"octal-017", "017"},   {"octal-777", "777"},         {"scan-lists", "1_3__"},
                  {"scan-lock", "LOCK "}, {"tone-minus-9", "-9"}, {"too-long", "1234.56789"}};
    for (const auto& value : values) seed("fuzz_value_codes", QLatin1String(value.name), QByteArray(value.text));
}

void hvn54Seeds() {
    const QStringList rows = {QStringLiteral("118.000"), QStringLiteral("121.500"), QStringLiteral("124.005"),
                              QStringLiteral("130.025"), QStringLiteral("136.990"), QStringLiteral("137.000")};
    seed("fuzz_hvn54_files", QStringLiteral("six-channels.54"), hvn54::channelFileBytes(rows, 6));
    seed("fuzz_hvn54_files", QStringLiteral("one-channel.54"), hvn54::channelFileBytes(rows, 1));
    hvn54::AirbandSettings settings;
    settings.applyFirstRun();
    settings.channelCount = 6;
    settings.setSerialNumberText(QStringLiteral("A1234567"));
    settings.setRecentFile(1, QStringLiteral("/home/user/radios/tower-and-ground.54"));
    settings.setRecentFile(2, QStringLiteral("/tmp/a.54"));
    seed("fuzz_hvn54_files", QStringLiteral("VRK54"), settings.toRecord());
    radiomenu::RadioMenuModel radio;
    radio.channels = rows;
    seed("fuzz_hvn54_files", QStringLiteral("listing"),
         QByteArray("\r\n") + radio.listing() + radiomenu::RadioMenuModel::kEditQuestion);
    // The same from a radio that fills and erases its lines.
    seed("fuzz_hvn54_files", QStringLiteral("listing-with-fill"),
         QByteArray("\r\n") + radio.listing().replace("\n", QByteArray("\n\0\0\x1b[K", 6)) +
             radiomenu::RadioMenuModel::kEditQuestion);

    // Options: upload of six channels, one channel, download; then a garbled
    // listing (its first piece replaced by a few bytes).
    seed("fuzz_hvn54_dialogue", QStringLiteral("upload"), QByteArray(1, '\x00'));
    seed("fuzz_hvn54_dialogue", QStringLiteral("upload-one-channel"), QByteArray(1, '\x01'));
    seed("fuzz_hvn54_dialogue", QStringLiteral("download"), QByteArray(1, '\x02'));
    seed("fuzz_hvn54_dialogue", QStringLiteral("download-slow-radio"), QByteArray("\x0a\x00\x00\x01", 4));
    seed("fuzz_hvn54_dialogue", QStringLiteral("upload-garbled"),
         QByteArray("\x00\x00\x12"
                    "C1 118",
                    7));
    // A download and an upload whose radio puts an erase-line sequence, or
    // two NULs, before each of its answers.
    seed("fuzz_hvn54_dialogue", QStringLiteral("download-erase-line-before-each-answer"),
         QByteArray(1, '\x02') + QByteArray("\x0f\x1b[K", 4).repeated(60));
    seed("fuzz_hvn54_dialogue", QStringLiteral("upload-nuls-before-each-answer"),
         QByteArray(1, '\x00') + QByteArray("\x0b\0\0", 3).repeated(10));
}

void satcomSeeds() {
    satcom::SatcomLists lists;
    lists.setRowText(satcom::ListKind::PhoneNumbers, 1, QStringLiteral("+4930123456"));
    lists.setRowText(satcom::ListKind::Descriptions, 1, QStringLiteral("Office"));
    lists.storeMessage(2, QStringLiteral("Arrived safely\r\nall well"));
    lists.setRowText(satcom::ListKind::Addresses, 5, QStringLiteral("ops@example.org"));
    lists.setForwardFlags(5, 45);
    const QByteArray image = satcom::buildSatcomImage(lists);
    seed("fuzz_satcom", QStringLiteral("lists.944"), image);
    // As the unit sends it in an upload: the frames, then the end frame.
    seed("fuzz_satcom", QStringLiteral("upload"), image + satcom::controlFrame(satcom::kEndLetter));
    // An address whose flags byte is 0, which the unit may send.
    seed("fuzz_satcom", QStringLiteral("upload-address-flags-zero"),
         satcom::dataFrame(satcom::ListKind::Addresses, 2, QStringLiteral("ops@example.org"), 0) +
             satcom::controlFrame(satcom::kEndLetter));
    // A unit that repeats a frame past the records an upload may deliver.
    QByteArray repeated;
    for (int i = 0; i <= satcom::kUploadRecordLimit; ++i)
        repeated += satcom::dataFrame(satcom::ListKind::PhoneNumbers, 1, QStringLiteral("123"));
    seed("fuzz_satcom", QStringLiteral("upload-past-the-bound"), repeated);
}

void settingsSeeds() {
    seed("fuzz_settings", QStringLiteral("radio-and-ports.ini"),
         "[radiotype]\nradio=3\n\n[comports]\nCOM1=/dev/ttyUSB0\nCOM7=\"/dev/serial/by-id/usb-FTDI,_Inc-if00\"\n"
         "COM22 = @/dev/ttyACM0 \n\n[about]\nnotice=Chanmira\nwebsite=https://example.org\n");
    seed("fuzz_settings", QStringLiteral("picker.ini"), "[radiotype]\nradio=0\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    fuzzing::startQt();
    root = QString::fromLocal8Bit(argv[1]);
    patternSeeds();
    hvn54Seeds();
    satcomSeeds();
    settingsSeeds();
    return 0;
}
