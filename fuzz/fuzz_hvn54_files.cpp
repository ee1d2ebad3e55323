// The HVN-54 editor's readers: the "VRK54" settings record (also as a file),
// the "*.54" channel files, the radio's channel listing and the digits typed
// for a row.  The settings record keeps its bytes through a read and a write
// and its serial number reads as serial-number characters, a channel file's
// rows pass the airband check in their row form and read back the same once
// saved, and the listing writes only rows it may with frequencies that pass,
// counting every other channel the rows need as not taken; the radio's text
// is judged with its fill bytes and escape sequences left out, once, and
// alike however it arrives.

#include "FuzzSupport.h"
#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/AirbandSettings.h"
#include "editors/hvn54/ChannelFile54.h"
#include "editors/hvn54/RecentFiles.h"
#include "editors/hvn54/dialogue/ChannelListing.h"
#include "support/WholeTextVerdicts.h"

#include <QFile>

namespace {

void checkSettings(const QByteArray& bytes) {
    const hvn54::AirbandSettings settings = hvn54::AirbandSettings::fromRecord(bytes);
    QByteArray expected = bytes.left(hvn54::kSettingsRecordLength);
    expected.append(hvn54::kSettingsRecordLength - expected.size(), '\0');
    FUZZ_CHECK(settings.toRecord() == expected, "the settings record changed");
    // The serial number reads as serial-number characters only, and they are
    // written back as they read.
    const QString serial = settings.serialNumberText();
    for (const QChar c : serial) FUZZ_CHECK(hvn54::isSerialNumberCharacter(c), serial.toUtf8());
    hvn54::AirbandSettings rewritten;
    rewritten.setSerialNumberText(serial);
    FUZZ_CHECK(rewritten.serialNumberText().left(serial.size()) == serial, serial.toUtf8());
    for (int entry = 1; entry < hvn54::kRecentFileEntries; ++entry) {
        const QString path = settings.recentFile(entry);
        const QString caption = hvn54::recentFileCaption(entry, path);
        FUZZ_CHECK(caption.startsWith(QStringLiteral("&%1. ").arg(entry)), caption.toUtf8());
        (void)hvn54::recentCaptionShown(entry, caption);
    }

    // Through the file: the record is read as it stands, and a write keeps
    // every byte after it in a file of a settings file's size.
    const QString path = fuzzing::scratchPath(QStringLiteral("VRK54"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fuzzing::fail("the scratch file cannot be written");
    }
    hvn54::AirbandSettings read;
    const bool ok = hvn54::readSettingsFile(path, read);
    FUZZ_CHECK(ok == !bytes.isEmpty(), "an empty settings file reads");
    if (!ok) return;
    FUZZ_CHECK(read.toRecord() == expected, "the settings file reads otherwise than its record");
    hvn54::RecentCaptions captions;
    hvn54::recordRecentFile(read, QStringLiteral("/tmp/added.54"), captions);
    read.applyFirstRun();
    FUZZ_CHECK(hvn54::writeSettingsFile(path, read), "the settings file cannot be written");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fuzzing::fail("the settings file cannot be read back");
    const QByteArray written = file.readAll();
    FUZZ_CHECK(written.left(hvn54::kSettingsRecordLength) == read.toRecord(), "the record written");
    // A file too long to be kept whole keeps its record alone.
    const QByteArray after =
        bytes.size() <= hvn54::kMaxSettingsFileBytes ? bytes.mid(hvn54::kSettingsRecordLength) : QByteArray();
    FUZZ_CHECK(written.mid(hvn54::kSettingsRecordLength) == after, "the bytes after the record");
}

void checkChannelFile(const QByteArray& bytes) {
    for (const int n : {1, hvn54::kChannelRows}) {
        const QList<hvn54::AirbandRow> rows = hvn54::parseChannelFile(bytes, n);
        FUZZ_CHECK(rows.size() <= n, QByteArray::number(rows.size()));
        QStringList texts;
        for (const hvn54::AirbandRow& row : rows) {
            const hvn54::AirbandCheck verdict = hvn54::checkAirbandFrequency(row.frequency);
            FUZZ_CHECK(verdict.passes && verdict.wide == row.wide, row.frequency.toLatin1());
            FUZZ_CHECK(hvn54::airbandRowForm(row.frequency) == row.frequency, row.frequency.toLatin1());
            texts << row.frequency;
        }
        const QByteArray saved = hvn54::channelFileBytes(texts, n);
        const QList<hvn54::AirbandRow> reopened = hvn54::parseChannelFile(saved, n);
        FUZZ_CHECK(reopened.size() == rows.size(), saved);
        for (qsizetype i = 0; i < rows.size(); ++i)
            FUZZ_CHECK(reopened[i].frequency == rows[i].frequency && reopened[i].wide == rows[i].wide, saved);
    }
}

void checkListing(const QByteArray& bytes) {
    const hvn54::FrequencyCheck check = hvn54::checkAirbandFrequency;
    // The radio's text as the dialogue judges it: no longer than what came,
    // no control byte left but CR and LF (nor the one-byte ESC "["), and the
    // same when judged again.
    const hvn54::RadioText text(bytes);
    FUZZ_CHECK(text.bytes().size() <= bytes.size(), text.bytes());
    for (const char c : text.bytes())
        FUZZ_CHECK(c == '\r' || c == '\n' || !((c >= '\0' && c < ' ') || c == '\x7f' || c == '\x9b'), text.bytes());
    FUZZ_CHECK(hvn54::RadioText(text.bytes()).bytes() == text.bytes(), text.bytes());
    // However it comes: in two reads, with the text emptied between them, or
    // with the first read thrown away, what follows is read alike.
    const QByteArray firstRead = bytes.first(bytes.size() / 2);
    const QByteArray secondRead = bytes.sliced(bytes.size() / 2);
    hvn54::RadioText inTwoReads(firstRead);
    const qsizetype printedFirst = inTwoReads.bytes().size();
    FUZZ_CHECK(text.bytes().startsWith(inTwoReads.bytes()), inTwoReads.bytes());
    inTwoReads.append(secondRead);
    FUZZ_CHECK(inTwoReads.bytes() == text.bytes(), text.bytes());
    hvn54::RadioText emptied(firstRead);
    emptied.clear();
    emptied.append(secondRead);
    hvn54::RadioText thrownAway;
    thrownAway.skip(firstRead);
    thrownAway.append(secondRead);
    FUZZ_CHECK(emptied.bytes() == text.bytes().sliced(printedFirst), emptied.bytes());
    FUZZ_CHECK(thrownAway.bytes() == text.bytes().sliced(printedFirst), thrownAway.bytes());

    for (const bool single : {true, false}) {
        const std::optional<hvn54::ListingRead> read = hvn54::parseChannelListing(text, single, check);
        if (!read) continue;
        // Every channel the rows need is either written or counted as not taken.
        FUZZ_CHECK(read->writes.size() + read->notTaken == (single ? 1 : hvn54::kRadioChannels),
                   QByteArray::number(read->writes.size()) + "+" + QByteArray::number(read->notTaken));
        int lastRow = 0;
        for (const hvn54::RowWrite& write : read->writes) {
            FUZZ_CHECK(single ? write.row == 1 : write.row > lastRow && write.row <= hvn54::kRadioChannels,
                       QByteArray::number(write.row));
            lastRow = write.row;
            const hvn54::AirbandCheck verdict = hvn54::checkAirbandFrequency(write.text);
            FUZZ_CHECK(verdict.passes && verdict.wide == write.wide, write.text.toLatin1());
        }
    }
    // A wait takes the text as it prints, here in two reads, and judges it as
    // the whole text trimmed.
    const QByteArray trimmed = testsupport::trimmedRadioText(text);
    for (const QByteArray& marker :
         {QByteArrayLiteral("Channel"), QByteArrayLiteral("S or R"), QByteArrayLiteral("1")}) {
        hvn54::RadioText reads;
        hvn54::MarkerWatch watch(marker);
        watch.take(reads.append(firstRead));
        watch.take(reads.append(secondRead));
        FUZZ_CHECK(watch.countFromMarker() == testsupport::countFromMarker(trimmed, marker), marker);
        FUZZ_CHECK(watch.found() == (testsupport::markerPosition(trimmed, marker) != 0), marker);
        FUZZ_CHECK(watch.hasText() == !trimmed.isEmpty(), marker);
        FUZZ_CHECK(watch.endsWithLeadingOne() == testsupport::endsWithLeadingOne(trimmed), marker);
    }
    (void)hvn54::echoesDigits(text, hvn54::RadioDigits{"18", "025"}, QByteArrayLiteral("S or R"),
                              hvn54::NextText::QuestionLine);

    const QString row = QString::fromLatin1(bytes.left(12));
    if (const auto digits = hvn54::digitsForRadio(row, check)) {
        FUZZ_CHECK(digits->megahertz.size() == 2 && digits->decimals.size() == 3,
                   digits->megahertz + "." + digits->decimals);
        for (const char c : digits->megahertz + digits->decimals)
            FUZZ_CHECK(c >= '0' && c <= '9', digits->megahertz + "." + digits->decimals);
    }
    (void)hvn54::shortenPath(QString::fromLatin1(bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::bytesOf(data, size).toByteArray();
    checkChannelFile(bytes);
    checkListing(bytes);
    checkSettings(bytes);
    return 0;
}
