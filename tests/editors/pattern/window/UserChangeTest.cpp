// Only the user's change changes a channel, in every pattern editor and every
// band: every way of looking at rows (clicks, the grid's keys, the Page keys,
// a band away and back, the in-place editor laid by a click or a double
// click, the cursor into and out of each box of the side panel reached by
// the grid's keys), guard rows included, leaves the grid showing and Save
// writing a file opened as it came; and keys typed after a band switch or a
// command go into the cell the user clicked.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "editors/pattern/window/EditorFixture.h"
#include "editors/pattern/window/EveryEditorFixture.h"
#include "support/WidgetChecks.h"

#include <functional>
#include <vector>

namespace {

template <class Editor>
class UserChange : public testsupport::EveryEditorFixture<Editor> {
protected:
    // The band's channels as a file or a radio may bring them: a tone beside
    // a code (channels 1 to 4), values outside every band's limits in the
    // band's form (channel 5), and codes on the last channel before the
    // guard rows, whose first guard row has none.
    std::vector<pattern::ChannelRecord> broughtChannels(int band) {
        std::vector<pattern::ChannelRecord> records = this->takesTones(band) ? this->tonesBesideCodes(band) : [&] {
            std::vector<pattern::ChannelRecord> plain;
            for (int row = 1; row <= this->rows(band); ++row) plain.push_back(this->record(band, row));
            return plain;
        }();
        const auto [below, above] = this->outsideEveryBand(band);
        records[4].rxFreq.assign(below);
        records[4].txFreq.assign(above);
        const pattern::BandProfile& b = this->profile().band(band);
        if (b.guardRows > 0 && this->takesTones(band)) {
            pattern::ChannelRecord& last = records[size_t(b.rows - b.guardRows - 1)];
            last.rxCode = last.txCode = 023;
            last.rxTone = last.txTone = 63;
            records[size_t(b.rows - b.guardRows)].txCode = 0;
        }
        return records;
    }
    QByteArray fileOf(int band, const std::vector<pattern::ChannelRecord>& records) {
        pattern::ChannelTable table = this->editor->sheet().table;
        for (int row = 0; row < int(records.size()); ++row) table.at(band, row) = records[size_t(row)];
        return pattern::ChannelFile::compose(this->profile(), table, band);
    }
    // The rows a band's looks go to: the channels brought, the last channel
    // and the guard rows.
    std::vector<int> lookedAtRows(int band) {
        std::vector<int> rows{1, 2, 3, 4, 5};
        const pattern::BandProfile& b = this->profile().band(band);
        for (int row = b.rows - b.guardRows - 1; row <= b.rows; ++row)
            if (row > 5) rows.push_back(row);
        return rows;
    }
    void doubleClickCell(int row, int col) {
        platform::CellGrid& g = this->grid(this->editor->currentBand());
        g.scrollTo(g.model()->index(row - 1, col - 1));
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, this->cellCentre(this->editor->currentBand(), row, col));
    }
    // A click on cell (row, col) of the shown grid where a user's lands: on
    // the in-place editor where it lies over the cell.
    void clickAsUser(int row, int col) {
        const int band = this->editor->currentBand();
        platform::CellGrid& g = this->grid(band);
        g.scrollTo(g.model()->index(row - 1, col - 1));
        platform::TextBox& editor = this->marker();
        const QPoint centre = g.viewport()->mapTo(editor.parentWidget(), this->cellCentre(band, row, col));
        if (editor.isVisible() && editor.geometry().contains(centre))
            QTest::mouseClick(&editor, Qt::LeftButton, {}, editor.mapFromParent(centre));
        else
            this->clickCell(band, row, col);
    }
    // While the user looks at `row` of the shown band, its cells, the side
    // panel and the in-place editor show what its record holds (the panel's
    // receive side of a guard row as its band's policy has it).
    void expectShowsItsRecord(int row) {
        const int band = this->editor->currentBand();
        const pattern::EditorProfile& p = this->profile();
        const pattern::ChannelRecord& r = this->record(band, row);
        const pattern::RowTexts texts = pattern::rowTexts(p, band, row - 1, r, 0);
        for (int c = pattern::kColChannel; c <= pattern::kColumnCount; ++c)
            EXPECT_EQ(this->cell(band, row, c), texts[size_t(c - 1)]) << "cell of column " << c;
        const auto& boxes = this->panel().boxes();
        const pattern::BandProfile& b = p.band(band);
        EXPECT_EQ(boxes.descriptionBox->text(), QString::fromLatin1(r.description.trimmed().left(9)));
        EXPECT_EQ(boxes.rxFreqBox->text(), pattern::freqBoxText(b, r.rxFreq));
        EXPECT_EQ(boxes.txFreqBox->text(), pattern::freqBoxText(b, r.txFreq));
        EXPECT_EQ(boxes.modeList->currentIndex(), r.mode == pattern::Mode::kNarrow ? 0 : 1);
        const auto code = [&](qint16 value) {
            return b.carriesTones ? QString::fromLatin1(pattern::toOctalText(value)) : QStringLiteral("000");
        };
        const auto tone = [&](qint16 value) { return b.carriesTones ? int(value) : pattern::ToneList::kOff; };
        EXPECT_EQ(boxes.txToneList->currentIndex(), tone(r.txTone));
        EXPECT_EQ(boxes.txCodeBox->text(), code(r.txCode));
        if (p.panelShowsRxTone(band, row - 1)) {
            EXPECT_EQ(boxes.rxToneList->currentIndex(), tone(r.rxTone));
        }
        if (p.panelShowsRxCode(band, row - 1)) {
            EXPECT_EQ(boxes.rxCodeBox->text(), code(r.rxCode));
        }
        platform::TextBox& editor = this->marker();
        const platform::CellGrid& g = this->grid(band);
        if (editor.isVisible() && g.currentRow() == row) {
            const QString shown = this->cell(band, row, g.currentCol());
            EXPECT_EQ(editor.text(), pattern::isCheckedColumn(g.currentCol()) ? shown.trimmed() : shown);
        }
    }
    // The grid's own keys from the channel column of `from`.
    void keyOnGrid(int from, Qt::Key key) {
        this->goTo(from, pattern::kColChannel);
        QTest::keyClick(&this->grid(this->editor->currentBand()), key);
    }
};

TYPED_TEST_SUITE(UserChange, testsupport::EveryEditorTypes);

TYPED_TEST(UserChange, EveryWayOfLookingAtRowsSavesTheFileAsItCame) {
    enum class Look {
        Click,
        DownOntoIt,
        UpOntoIt,
        PageKeys,
        BandAwayAndBack,
        EditorByClick,
        EditorByDoubleClick,
        EditorOverACodeThenACommand,
        Boxes
    };
    const Look looks[] = {Look::Click,
                          Look::DownOntoIt,
                          Look::UpOntoIt,
                          Look::PageKeys,
                          Look::EditorByClick,
                          Look::EditorByDoubleClick,
                          Look::EditorOverACodeThenACommand,
                          Look::Boxes,
                          Look::BandAwayAndBack};
    const int typedColumns[] = {pattern::kColScan,   pattern::kColDescription, pattern::kColRxFreq,
                                pattern::kColRxCode, pattern::kColTxFreq,      pattern::kColTxCode};
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        this->showBand(band);
        this->goTo(8, pattern::kColDescription);
        const QByteArray file = this->fileOf(band, this->broughtChannels(band));
        this->writeFile(QStringLiteral("brought.chn"), file);
        this->showBand(this->otherBand(band));
        this->open(QStringLiteral("brought.chn"));
        ASSERT_EQ(this->editor->currentBand(), band);
        const int beeps = this->beeps();
        const int rows = this->rows(band);
        // What the grid shows while the user looks is what it showed.
        const auto shown = this->snapshot();
        for (const Look look : looks) {
            for (const int row : this->lookedAtRows(band)) {
                SCOPED_TRACE(testing::Message() << "band " << band << ", row " << row << ", look " << int(look));
                const auto& boxes = this->panel().boxes();
                switch (look) {
                case Look::Click: this->goTo(row, pattern::kColDescription); break;
                case Look::DownOntoIt:
                    if (row > 1) this->keyOnGrid(row - 1, Qt::Key_Down);
                    break;
                case Look::UpOntoIt:
                    if (row < rows) this->keyOnGrid(row + 1, Qt::Key_Up);
                    break;
                case Look::PageKeys:
                    this->keyOnGrid(row, Qt::Key_PageDown);
                    QTest::keyClick(&this->grid(band), Qt::Key_PageUp);
                    break;
                case Look::BandAwayAndBack:
                    this->goTo(row, pattern::kColDescription);
                    this->switchBand(this->otherBand(band));
                    this->switchBand(band);
                    break;
                case Look::EditorByClick:
                case Look::EditorByDoubleClick:
                    for (const int col : typedColumns) {
                        if (look == Look::EditorByClick)
                            this->goTo(row, col);
                        else
                            this->doubleClickCell(row, col);
                        this->expectShowsItsRecord(row);
                    }
                    this->goTo(row, pattern::kColChannel);
                    break;
                case Look::EditorOverACodeThenACommand:
                    // The in-place editor over a code beside a tone shows its
                    // cell again after a command (a Download of no row).
                    if (row != 1 && row != 3) break;
                    this->goTo(row, row == 1 ? pattern::kColRxCode : pattern::kColTxCode);
                    this->trigger("mnuDownload");
                    break;
                case Look::Boxes:
                    // Reached with the grid's keys: on a guard row the panel's
                    // receive side may still show the row before.
                    if (row > 1)
                        this->keyOnGrid(row - 1, Qt::Key_Down);
                    else
                        this->goTo(row, pattern::kColChannel);
                    for (platform::TextBox* box :
                         {boxes.descriptionBox, boxes.rxFreqBox, boxes.rxCodeBox, boxes.txFreqBox, boxes.txCodeBox}) {
                        if (!box->isVisible()) continue;
                        QTest::mouseClick(box, Qt::LeftButton);
                        ASSERT_TRUE(this->focused(box));
                        this->leave(box);
                    }
                    break;
                }
                this->expectShowsItsRecord(this->grid(band).currentRow());
            }
            SCOPED_TRACE(testing::Message() << "band " << band << ", look " << int(look));
            EXPECT_EQ(this->changesSince(shown), QStringList());
            EXPECT_EQ(this->saveAs(QStringLiteral("looked.chn")), file);
            EXPECT_EQ(this->beeps(), beeps);
        }
    }
}

// Keys typed after a click go into the cell clicked, wherever the in-place
// editor lay before the band was switched or a command showed the rows anew.
TYPED_TEST(UserChange, KeysAfterABandSwitchOrACommandGoIntoTheCellClicked) {
    enum class Between { BandAwayAndBack, Open, SetChannelsToDefault, Upload };
    const Between betweens[] = {Between::BandAwayAndBack, Between::Open, Between::SetChannelsToDefault,
                                Between::Upload};
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        this->showBand(band);
        this->goTo(8, pattern::kColDescription);
        const QByteArray file = this->fileOf(band, this->broughtChannels(band));
        this->writeFile(QStringLiteral("brought.chn"), file);
        for (const Between between : betweens) {
            if (between == Between::Upload && !this->profile().band(band).uploadAllowed) continue;
            for (const int clicked : {pattern::kColDescription, pattern::kColRxFreq}) {
                SCOPED_TRACE(testing::Message()
                             << "band " << band << ", between " << int(between) << ", column " << clicked);
                this->showBand(band);
                this->open(QStringLiteral("brought.chn"));
                this->goTo(6, clicked);
                switch (between) {
                case Between::BandAwayAndBack:
                    this->switchBand(this->otherBand(band));
                    this->switchBand(band);
                    break;
                case Between::Open: this->open(QStringLiteral("brought.chn")); break;
                case Between::SetChannelsToDefault: this->trigger("tb_copy"); break;
                case Between::Upload:
                    this->showBand(this->shownForUploadInto(band));
                    this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(
                        this->radioText(band, this->broughtChannels(band))));
                    this->trigger("mnuUpload");
                    break;
                }
                ASSERT_EQ(this->editor->currentBand(), band);
                this->clickAsUser(6, clicked);
                ASSERT_TRUE(this->focused(&this->marker()));
                const auto before = this->snapshot();
                const QString cellBefore = this->cell(band, 6, clicked);
                // "CHAN 6" becomes "CHAN 5", "157.0000" becomes "157.2500".
                const bool description = clicked == pattern::kColDescription;
                const int erased = description ? 1 : 4;
                const QString keys = description ? QStringLiteral("5") : QStringLiteral("2500");
                this->key(&this->marker(), Qt::Key_End);
                for (int i = 0; i < erased; ++i) this->key(&this->marker(), Qt::Key_Backspace);
                this->type(&this->marker(), keys);
                const QString typed = cellBefore.trimmed().chopped(erased) + keys;
                EXPECT_EQ(this->cell(band, 6, clicked).trimmed(), typed);
                this->goTo(8, pattern::kColDescription);
                EXPECT_EQ(this->cell(band, 6, clicked).trimmed(), typed);
                // Only the cell typed into (and what follows it: the row's
                // mark, its transmit side) changed.
                for (const QString& change : this->changesSince(before)) {
                    const bool ownCell =
                        change.startsWith(QStringLiteral("band %1 cell (6, %2)").arg(band).arg(clicked)) ||
                        change.startsWith(QStringLiteral("band %1 cell (6, 1)").arg(band)) ||
                        change == QStringLiteral("band %1 record of row 6").arg(band) ||
                        (clicked == pattern::kColRxFreq &&
                         change.startsWith(QStringLiteral("band %1 cell (6, %2)").arg(band).arg(pattern::kColTxFreq)));
                    EXPECT_TRUE(ownCell) << change.toStdString();
                }
                // Leave the window with nothing held for the next round.
                this->editor->sheet().dataSaved = true;
            }
        }
    }
}

} // namespace

namespace {

// The fields of a record that differ between `a` and `b`, by name.
QStringList changedFields(const pattern::ChannelRecord& a, const pattern::ChannelRecord& b) {
    QStringList fields;
    if (a.scanBits != b.scanBits) fields << QStringLiteral("scan");
    if (!(a.description == b.description)) fields << QStringLiteral("description");
    if (a.mode != b.mode) fields << QStringLiteral("mode");
    if (!(a.rxFreq == b.rxFreq)) fields << QStringLiteral("rxFreq");
    if (a.rxTone != b.rxTone) fields << QStringLiteral("rxTone");
    if (a.rxCode != b.rxCode) fields << QStringLiteral("rxCode");
    if (!(a.txFreq == b.txFreq)) fields << QStringLiteral("txFreq");
    if (a.txTone != b.txTone) fields << QStringLiteral("txTone");
    if (a.txCode != b.txCode) fields << QStringLiteral("txCode");
    return fields;
}

class UserChangeKlx644 : public testsupport::EditorFixture {
protected:
    void SetUp() override { openEditor(); }
};

// Each change of the user's, by each way in, changes the fields its link
// names and no other: a channel whose sides follow each other and hold the
// same tone ("05"), on the VHF band.
TEST_F(UserChangeKlx644, EachChangeChangesTheFieldsItsLinkNames) {
    struct Case {
        const char* change;
        std::function<void()> make;
        QStringList fields;
    };
    const auto typeIntoCell = [this](int col, const QString& keys, int erase) {
        return [this, col, keys, erase] {
            goTo(6, col);
            key(&marker(), Qt::Key_End);
            for (int i = 0; i < erase; ++i) key(&marker(), Qt::Key_Backspace);
            type(&marker(), keys);
            leave(&marker());
        };
    };
    const auto typeIntoBox = [this](platform::TextBox* pattern::PanelBoxes::*box, const QString& keys) {
        return [this, box, keys] {
            platform::TextBox* b = panel().boxes().*box;
            QTest::mouseClick(b, Qt::LeftButton);
            enter(b);
            type(b, keys);
            leave(b);
        };
    };
    const QStringList sameTone{QStringLiteral("rxTone"), QStringLiteral("txTone")};
    // A receive code turns the receive tone off; while the sides follow, the
    // whole receive change reaches the transmit side, the code included.
    const QStringList rxCodeTurnsTonesOff{QStringLiteral("rxTone"), QStringLiteral("rxCode"), QStringLiteral("txTone"),
                                          QStringLiteral("txCode")};
    const QStringList txCodeAlone{QStringLiteral("txTone"), QStringLiteral("txCode")};
    const std::vector<Case> cases{
        {"description in its cell",
         typeIntoCell(pattern::kColDescription, QStringLiteral("X"), 0),
         {QStringLiteral("description")}},
        {"description in its box",
         typeIntoBox(&pattern::PanelBoxes::descriptionBox, QStringLiteral("ABC")),
         {QStringLiteral("description")}},
        {"receive frequency in its cell",
         typeIntoCell(pattern::kColRxFreq, QStringLiteral("2500"), 4),
         {QStringLiteral("rxFreq"), QStringLiteral("txFreq")}},
        {"receive frequency in its box",
         typeIntoBox(&pattern::PanelBoxes::rxFreqBox, QStringLiteral("160.0000")),
         {QStringLiteral("rxFreq"), QStringLiteral("txFreq")}},
        {"transmit frequency in its cell",
         typeIntoCell(pattern::kColTxFreq, QStringLiteral("2500"), 4),
         {QStringLiteral("txFreq")}},
        {"transmit frequency in its box",
         typeIntoBox(&pattern::PanelBoxes::txFreqBox, QStringLiteral("160.0000")),
         {QStringLiteral("txFreq")}},
        {"receive tone in the panel", [this] { panel().boxes().rxToneList->setCurrentIndex(9); }, sameTone},
        {"receive tone in the grid",
         [this] {
             goTo(6, pattern::kColRxTone);
             grid(0).pickListEntry(6, pattern::kColRxTone, 9);
         },
         sameTone},
        {"receive code in its cell", typeIntoCell(pattern::kColRxCode, QStringLiteral("023"), 3), rxCodeTurnsTonesOff},
        {"receive code in its box", typeIntoBox(&pattern::PanelBoxes::rxCodeBox, QStringLiteral("023")),
         rxCodeTurnsTonesOff},
        {"transmit code in its cell", typeIntoCell(pattern::kColTxCode, QStringLiteral("023"), 3), txCodeAlone},
        {"transmit code in its box", typeIntoBox(&pattern::PanelBoxes::txCodeBox, QStringLiteral("023")), txCodeAlone},
        {"mode in the panel", [this] { panel().boxes().modeList->setCurrentIndex(0); }, {QStringLiteral("mode")}},
        {"mode in the grid",
         [this] {
             goTo(6, pattern::kColMode);
             grid(0).pickListEntry(6, pattern::kColMode, 1);
         },
         {QStringLiteral("mode")}},
        {"scan list in its cell", typeIntoCell(pattern::kColScan, QStringLiteral("2"), 0), {QStringLiteral("scan")}},
        {"scan list in the panel",
         [this] { QTest::mouseClick(panel().boxes().scanBoxes[1], Qt::LeftButton); },
         {QStringLiteral("scan")}},
    };
    pattern::ChannelTable table = editor->sheet().table;
    pattern::ChannelRecord& sixth = table.at(0, 5);
    sixth.rxTone = sixth.txTone = 4;
    writeFile(QStringLiteral("tone.chn"), pattern::ChannelFile::compose(editor->profile(), table, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        open(QStringLiteral("tone.chn"));
        goTo(6, pattern::kColChannel);
        const pattern::ChannelRecord before = record(0, 6);
        ASSERT_TRUE(follows(0, 6));
        c.make();
        goTo(8, pattern::kColChannel);
        EXPECT_EQ(changedFields(before, record(0, 6)), c.fields);
        for (int row = 1; row <= editor->bandRows(0); ++row) {
            if (row == 6) continue;
            EXPECT_EQ(record(0, row), table.at(0, row - 1)) << "row " << row;
        }
        editor->sheet().dataSaved = true;
    }
}

} // namespace
