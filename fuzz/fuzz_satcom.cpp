// The satcom editor's readers: "*.944" files and the frames the satellite unit
// sends during an upload (the input as the unit's script, see ScriptedPort).
// Whatever was read, the lists saved as a file and opened again give the same
// rows (an address's flags as the file writes them), and that file saved again
// gives the same bytes; every message read shows in the message editor in a
// form that reads back as the same message; an upload always ends, stores no more records than
// its bound and closes the port, and one that does not complete leaves the
// lists as they were.

#include "FuzzSupport.h"
#include "editors/satcom/SatcomFile.h"
#include "editors/satcom/SatcomRecord.h"
#include "editors/satcom/SatcomText.h"
#include "editors/satcom/SatcomTransfer.h"

namespace {

class Host : public satcom::SatcomHost {
public:
    satcom::SatcomLists& lists() override { return lists_; }
    void showWarning(const QString& text) override { warnings << text; }
    void showUploadPrompt() override {}
    void clearLog() override { log.clear(); }
    void appendLog(const QString& entry) override { log << entry; }

    satcom::SatcomLists lists_;
    QStringList warnings;
    QStringList log;
};

QByteArray describe(const satcom::SatcomLists& lists) { return satcom::buildSatcomImage(lists).toPercentEncoding(); }

// The lists saved and opened again hold the same rows.
void checkSavedListsReopen(const satcom::SatcomLists& lists) {
    using satcom::ListKind;
    const QByteArray image = satcom::buildSatcomImage(lists);
    satcom::SatcomLists reopened;
    satcom::readSatcomImage(reopened, image);
    for (const ListKind list : satcom::kFrameOrder)
        for (int position = 1; position <= satcom::SatcomLists::rowCount(list); ++position)
            FUZZ_CHECK(reopened.rowText(list, position) == lists.rowText(list, position), describe(lists));
    for (int position = 1; position <= satcom::kAddressRows; ++position)
        if (!lists.rowText(ListKind::Addresses, position).isEmpty())
            FUZZ_CHECK(reopened.forwardFlags(position) ==
                           (satcom::fileForwardFlags(lists.forwardFlags(position)) & 0xFF),
                       describe(lists));
    FUZZ_CHECK(satcom::buildSatcomImage(reopened) == image, describe(lists));
    for (const satcom::MessageRow& message : lists.messages)
        FUZZ_CHECK(satcom::messageFromShown(satcom::messageShown(message.fullText)) == message.fullText,
                   message.fullText.toUtf8().toPercentEncoding());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);

    satcom::SatcomLists fromFile;
    satcom::readSatcomImage(fromFile, bytes);
    checkSavedListsReopen(fromFile);

    testsupport::ScopedFakeServices fakes;
    fuzzing::useVirtualClock(fakes.clock);
    const qint64 waitReads = (satcom::kTimeLimitSeconds + 2) * 1000 / satcom::kPollMs;
    fuzzing::ScriptedPort port(bytes, fakes.clock, bytes.size() + 4 * waitReads);
    Host host;
    host.lists_.phoneNumbers[2] = QStringLiteral("+4412");
    host.lists_.storeMessage(1, QStringLiteral("kept\r\nwhole"));
    host.lists_.addresses[4] = satcom::AddressRow{QStringLiteral("a@b.c"), 45};
    const satcom::SatcomLists before = host.lists_;
    satcom::uploadFromRadio(port, host, 1);
    FUZZ_CHECK(!port.portOpen(), "the port stays open");
    FUZZ_CHECK(host.warnings.size() == 1, host.warnings.join(QLatin1Char('|')).toLatin1());
    FUZZ_CHECK(host.log.size() <= satcom::kUploadRecordLimit, QByteArray::number(host.log.size()));
    if (host.warnings.value(0) != satcom::kTransferComplete) FUZZ_CHECK(host.lists_ == before, describe(host.lists_));
    checkSavedListsReopen(host.lists_);
    return 0;
}
