// Looking at a channel changes nothing, in every pattern editor: showing a
// row fills the side panel and the in-place editor and runs none of the
// links that answer a user's edit, so channels a file or a radio brought
// with a tone beside a code, or with a value outside the typing limits, are
// saved and sent back as they came, in whatever order their rows were looked
// at and however they were left.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryEditorFixture.h"
#include "support/WidgetChecks.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using testsupport::Glance;
using testsupport::Look;

template <class Editor>
class LookingAtChannels : public testsupport::EveryEditorFixture<Editor> {};

TYPED_TEST_SUITE(LookingAtChannels, testsupport::EveryEditorTypes);

TYPED_TEST(LookingAtChannels, LookingAtChannelsWithATonesAndACodeChangesNoByte) {
    const std::initializer_list<Glance> orders[] = {
        {{3, Look::Row}, {1, Look::Row}, {2, Look::Row}, {4, Look::Row}},
        {{1, Look::RxCodeCell}, {3, Look::TxCodeCell}, {4, Look::RxCodeCell}, {4, Look::TxCodeCell}},
        {{2, Look::DownOntoRxCode}, {3, Look::DownOntoRxCode}, {4, Look::DownOntoRxCode}, {1, Look::TxCodeCell}},
        {{4, Look::RxCodeBox}, {1, Look::RxCodeBox}, {3, Look::TxCodeBox}, {4, Look::TxCodeBox}, {2, Look::Row}},
    };
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        if (!this->takesTones(band)) continue;
        this->showBand(band);
        this->goTo(6, pattern::kColDescription);
        const std::vector<pattern::ChannelRecord> records = this->tonesBesideCodes(band);
        pattern::ChannelTable table = this->editor->sheet().table;
        for (int row = 0; row < int(records.size()); ++row) table.at(band, row) = records[size_t(row)];
        const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
        this->writeFile(QStringLiteral("tones.chn"), file);
        for (const auto& order : orders) {
            SCOPED_TRACE(
                QStringLiteral("band %1, order from channel %2").arg(band).arg(order.begin()->row).toStdString());
            this->showBand(this->otherBand(band));
            this->open(QStringLiteral("tones.chn"));
            ASSERT_EQ(this->editor->currentBand(), band);
            this->lookAt(order);
            EXPECT_EQ(this->saveAs(QStringLiteral("looked.chn")), file);

            // The radio's channels looked at in the first order.
            if (!this->profile().band(band).uploadAllowed || order.begin() != orders[0].begin()) continue;
            this->showBand(this->shownForUploadInto(band));
            this->radio.setBehaviour(
                testsupport::SimulatedRadio::Behaviour().uploading(this->radioText(band, records)));
            this->trigger("mnuUpload");
            ASSERT_EQ(this->editor->currentBand(), band);
            this->lookAt(order);
            EXPECT_EQ(this->saveAs(QStringLiteral("uploaded.chn")), file);
            // A download sends channels 1 to 4 as they were read.
            this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour());
            this->trigger("mnuClearAll");
            for (int row = 1; row <= 4; ++row) this->setMark(band, row);
            const QByteArray before = this->radio.received();
            this->trigger("mnuDownload");
            const QByteArray sent = this->radio.received().mid(before.size());
            for (int row = 0; row < 4; ++row)
                EXPECT_TRUE(sent.contains(pattern::buildChannelLine(this->profile(), records[size_t(row)], band, row,
                                                                    pattern::LineTarget::Radio)))
                    << "channel " << row + 1 << " in " << sent.toStdString();
        }

        // The cursor in the receive code box, nothing typed, while the file
        // is opened: the box then shows channel 1's code, and the focus
        // leaving it (as a file dialog takes it) changes nothing.
        platform::TextBox* rxCode = this->panel().boxes().rxCodeBox;
        if (!rxCode->isVisible()) continue;
        this->goTo(2, pattern::kColDescription);
        this->goTo(1, pattern::kColDescription);
        QTest::mouseClick(rxCode, Qt::LeftButton);
        this->open(QStringLiteral("tones.chn"));
        ASSERT_TRUE(this->focused(rxCode));
        ASSERT_EQ(rxCode->text(), QStringLiteral("023"));
        this->grid(band).setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(this->saveAs(QStringLiteral("first.chn")), file);
        QTest::mouseClick(rxCode, Qt::LeftButton);
        this->open(QStringLiteral("first.chn"));
        this->grid(band).setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(this->saveAs(QStringLiteral("second.chn")), file);
    }
}

// A frequency outside the typing limits that a file or a radio brought is
// stored as read; the cursor put on it with nothing typed holds nothing: each
// way out, and Return, goes on without a beep, and Save writes it as it was
// read.
TYPED_TEST(LookingAtChannels, AValueOutsideTheLimitsLookedAtAndLeftHoldsNothing) {
    enum class Box { RxCell, TxCell, RxBox, TxBox };
    enum class Way { Tab, Escape, OtherRow, Save, Return };
    const Box boxes[] = {Box::RxCell, Box::TxCell, Box::RxBox, Box::TxBox};
    const Way ways[] = {Way::Tab, Way::Escape, Way::OtherRow, Way::Save, Way::Return};
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        this->showBand(band);
        this->goTo(6, pattern::kColDescription);
        const QByteArray outside = this->outsideEveryBand(band).first;
        std::vector<pattern::ChannelRecord> records;
        for (int row = 1; row <= this->rows(band); ++row) records.push_back(this->record(band, row));
        for (int row = 0; row < 3; ++row) {
            records[size_t(row)].rxFreq.assign(outside);
            records[size_t(row)].txFreq.assign(outside);
        }
        pattern::ChannelTable table = this->editor->sheet().table;
        for (int row = 0; row < int(records.size()); ++row) table.at(band, row) = records[size_t(row)];
        const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
        this->writeFile(QStringLiteral("outside.chn"), file);
        const bool uploads = this->profile().band(band).uploadAllowed;
        for (const bool fromRadio : {false, true}) {
            if (fromRadio && !uploads) continue;
            if (fromRadio) {
                this->showBand(this->shownForUploadInto(band));
                this->radio.setBehaviour(
                    testsupport::SimulatedRadio::Behaviour().uploading(this->radioText(band, records)));
                this->trigger("mnuUpload");
            } else {
                this->open(QStringLiteral("outside.chn"));
            }
            ASSERT_EQ(this->editor->currentBand(), band);
            for (const Box box : boxes) {
                for (const Way way : ways) {
                    // (The side panel's frequency boxes take Escape as a key they refuse, with a beep.)
                    if (way == Way::Escape && (box == Box::RxBox || box == Box::TxBox)) continue;
                    // The radio's values are left by Tab alone: every way out passes the same check.
                    if (fromRadio && way != Way::Tab) continue;
                    SCOPED_TRACE(testing::Message() << "band " << band << (fromRadio ? ", uploaded" : ", opened")
                                                    << ", box " << int(box) << ", way " << int(way));
                    platform::TextBox* focused = &this->marker();
                    this->goTo(5, pattern::kColDescription);
                    switch (box) {
                    case Box::RxCell: this->goTo(1, pattern::kColRxFreq); break;
                    case Box::TxCell: this->goTo(1, pattern::kColTxFreq); break;
                    case Box::RxBox:
                    case Box::TxBox:
                        this->goTo(1, pattern::kColDescription);
                        focused = box == Box::RxBox ? this->panel().boxes().rxFreqBox : this->panel().boxes().txFreqBox;
                        QTest::mouseClick(focused, Qt::LeftButton);
                        break;
                    }
                    ASSERT_TRUE(this->focused(focused));
                    ASSERT_EQ(focused->text().trimmed(), QString::fromLatin1(outside));
                    const int beeps = this->beeps();
                    switch (way) {
                    case Way::Tab:
                        QTest::keyClick(focused, Qt::Key_Tab);
                        EXPECT_FALSE(this->focused(focused));
                        break;
                    case Way::Escape:
                        QTest::keyClick(focused, Qt::Key_Escape);
                        this->clickCell(band, 2, pattern::kColDescription);
                        EXPECT_EQ(this->grid(band).currentRow(), 2);
                        break;
                    case Way::OtherRow:
                        this->clickCell(band, 4, pattern::kColDescription);
                        EXPECT_EQ(this->grid(band).currentRow(), 4);
                        break;
                    case Way::Save: break;
                    case Way::Return:
                        QTest::keyClick(focused, Qt::Key_Return);
                        EXPECT_TRUE(this->focused(focused));
                        break;
                    }
                    EXPECT_EQ(this->saveAs(QStringLiteral("left.chn")), file);
                    EXPECT_EQ(this->beeps(), beeps);
                }
            }
        }
    }
}

} // namespace
