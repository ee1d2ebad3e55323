// Guard lines as the line format's original writer stored a guard row that
// holds scan bits, in every editor whose guard lines carry no scan field: one
// column longer than the program's own, a blank at 60 and the mode flag at
// 61.  Files and radios that hold them read whole, and the program writes its
// own form back.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/window/EveryEditorFixture.h"

namespace {

template <class Editor>
class StoredGuardLines : public testsupport::EveryEditorFixture<Editor> {};

TYPED_TEST_SUITE(StoredGuardLines, testsupport::EveryEditorTypes);

// A band with guard rows, saved by the program, its GD1 line rewritten
// narrow at another frequency of the band in the original writer's form and
// GD2 wide at a third: opened, both guard rows take their lines without a
// word and keep their scan bits, and Save writes the band as the program
// writes those records.  The radio's upload of the same lines fills the same
// records.
TYPED_TEST(StoredGuardLines, NarrowAndWideGuardLinesOfSixtyOneColumnsReadWhole) {
    const pattern::EditorProfile& profile = this->profile();
    if (profile.lineRules.guardLineKeepsScan) GTEST_SKIP() << "its guard lines keep the scan field";
    // A band with guard rows, the first whose channels the radio sends where one does.
    int band = -1;
    for (int candidate = 0; candidate < profile.bandCount(); ++candidate) {
        const pattern::BandProfile& c = profile.band(candidate);
        if (c.guardRows > 0 && (band < 0 || (c.uploadAllowed && !profile.band(band).uploadAllowed))) band = candidate;
    }
    if (band < 0) GTEST_SKIP() << "no band with guard rows";
    const pattern::BandProfile& b = profile.band(band);
    this->showBand(band);
    const QByteArray original = pattern::ChannelFile::compose(profile, this->editor->sheet().table, band);
    this->writeFile(QStringLiteral("original.chn"), original);

    // The guard records as the lines bring them; 0-based rows, as the table counts.
    const int gd1 = b.rows - b.guardRows;
    ASSERT_TRUE(profile.isGuardRow(band, gd1) && profile.isGuardRow(band, gd1 + 1));
    pattern::ChannelTable table = this->editor->sheet().table;
    const QByteArray freqs[] = {this->inForm(b, b.defaultMHz, 1250), this->inForm(b, b.defaultMHz, 2500)};
    for (const int i : {0, 1}) {
        ASSERT_TRUE(pattern::checkFreqText(b, QString::fromLatin1(freqs[i])).accepted) << freqs[i].constData();
        pattern::ChannelRecord& r = table.at(band, gd1 + i);
        r.rxFreq.assign(freqs[i]);
        r.txFreq.assign(freqs[i]);
        r.mode = i == 0 ? pattern::Mode::kNarrow : pattern::Mode::kWide;
        if (this->takesTones(band)) {
            r.txTone = qint16(5 + i);
            r.txCode = qint16(0123 + i);
        }
    }
    const QByteArray programs = pattern::ChannelFile::compose(profile, table, band);
    QList<QByteArray> lines = pattern::ChannelFile::splitLines(programs);
    ASSERT_EQ(lines[gd1].right(6), "TX N\r\n");
    ASSERT_EQ(lines[gd1 + 1].right(6), "TX  \r\n");
    lines[gd1].insert(59, ' ');
    lines[gd1 + 1].insert(60, ' ');
    const auto expectGuardRows = [&] {
        for (const int row : {gd1, gd1 + 1}) {
            SCOPED_TRACE(QStringLiteral("row %1").arg(row + 1).toStdString());
            const pattern::ChannelRecord& read = this->record(band, row + 1);
            const pattern::ChannelRecord& brought = table.at(band, row);
            EXPECT_EQ(read.rxFreq.trimmed(), brought.rxFreq.trimmed());
            EXPECT_EQ(read.mode, brought.mode);
            EXPECT_EQ(read.txTone, brought.txTone);
            EXPECT_EQ(read.txCode, brought.txCode);
            EXPECT_EQ(read.scanBits, brought.scanBits);
        }
    };

    this->writeFile(QStringLiteral("stored.chn"), lines.join());
    this->services.messages.shown.clear();
    this->open(QStringLiteral("stored.chn"));
    ASSERT_EQ(this->editor->currentBand(), band);
    EXPECT_EQ(this->services.messages.shown, QStringList{});
    expectGuardRows();
    EXPECT_EQ(this->saveAs(QStringLiteral("again.chn")), programs);

    if (!b.uploadAllowed) return;
    this->open(QStringLiteral("original.chn"));
    ASSERT_EQ(this->saveAs(QStringLiteral("restored.chn")), original);
    for (const int row : {gd1, gd1 + 1}) lines[row].replace(0, 3, profile.channelLabel(band, row).toLatin1());
    this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading("RADIO READY\r\n" + lines.join()));
    this->services.messages.shown.clear();
    this->trigger("mnuUpload");
    ASSERT_EQ(this->editor->currentBand(), band);
    ASSERT_FALSE(this->services.messages.shown.isEmpty());
    EXPECT_EQ(this->services.messages.shown.last(), profile.transfer.upload.complete);
    expectGuardRows();
    EXPECT_EQ(this->saveAs(QStringLiteral("uploaded.chn")), programs);
}

} // namespace
