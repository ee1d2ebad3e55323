// What every pattern editor leaves as it is, each editor's window in turn: a
// band switch changes no record and no cell, and the row shown again after a
// command is shown as stored, so that a file opened and saved back keeps its
// bytes and an upload saved back gives what the radio sent; a list cell's
// drop-down box shows the cell's text as the cell did.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryEditorFixture.h"
#include "support/WidgetChecks.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

template <class Editor>
class EveryEditor : public testsupport::EveryEditorFixture<Editor> {};

TYPED_TEST_SUITE(EveryEditor, testsupport::EveryEditorTypes);

TYPED_TEST(EveryEditor, ABandSwitchChangesNoRecordAndNoCell) {
    const int bands = this->profile().bandCount();
    int tone = 62; // 250.3
    for (int band = 0; band < bands; ++band) {
        for (int other = 0; other < bands; ++other) {
            if (other == band) continue;
            SCOPED_TRACE(QStringLiteral("band %1, then %2 and back").arg(band).arg(other).toStdString());
            this->showBand(band);
            // Channel 5 takes another tone than channel 1's through the grid's drop-down.
            this->goTo(5, pattern::kColRxTone);
            if (this->takesTones(band)) this->grid(band).pickListEntry(5, pattern::kColRxTone, tone--);
            // Then the same row again after it was stored and made current by a click.
            for (const char* how : {"just edited", "stored, then clicked"}) {
                if (how[0] == 's') {
                    this->goTo(6, pattern::kColDescription);
                    this->goTo(5, pattern::kColDescription);
                }
                const auto before = this->snapshot();
                this->switchBand(other);
                ASSERT_EQ(this->editor->currentBand(), other);
                this->switchBand(band);
                EXPECT_EQ(this->changesSince(before), QStringList{}) << how;
            }
        }
    }
}

// The first paint shows one band: the other bands' grids are built as they
// are first needed, each (whichever comes first) where the first one lies,
// next to the grids of the bands before it in the stacking and focus order,
// under the in-place editor, and showing its band's records and download
// marks as they are by then.
TYPED_TEST(EveryEditor, ABandsGridBuiltWhenFirstNeededShowsItsRecordsAmongTheOthers) {
    pattern::PatternEditor& editor = *this->editor;
    const int bands = this->profile().bandCount();
    for (int band = 1; band < bands; ++band) EXPECT_EQ(editor.builtGrid(band), nullptr) << band;
    for (int band = bands - 1; band >= 1; --band) {
        SCOPED_TRACE("band " + std::to_string(band));
        pattern::ChannelRecord& changed = editor.sheet().table.at(band, 2);
        changed.description.assign("BUILT");
        editor.channelGrid().setMark(band, 3, true);
        platform::CellGrid* g = editor.grid(band);
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->isVisible());
        EXPECT_EQ(g->geometry(), editor.grid(0)->geometry());
        for (int row = 1; row <= this->rows(band); ++row) {
            const pattern::RowTexts shown = pattern::rowTexts(this->profile(), band, row - 1, this->record(band, row),
                                                              editor.sheet().marked(band, row - 1) ? 1 : 0);
            for (int col = 1; col <= pattern::kColumnCount; ++col)
                ASSERT_EQ(g->cellText(row, col), shown[size_t(col - 1)]) << "row " << row << ", column " << col;
        }
        EXPECT_EQ(g->cellText(3, pattern::kColDescription), QStringLiteral("BUILT"));
        EXPECT_EQ(g->cellText(4, pattern::kColMark), QStringLiteral("1"));
    }
    // Stacked and focused in band order, every grid under the in-place editor.
    QWidget* parent = editor.grid(0)->parentWidget();
    const QObjectList& stack = parent->children();
    for (int band = 1; band < bands; ++band)
        EXPECT_EQ(stack.indexOf(editor.grid(band)), stack.indexOf(editor.grid(band - 1)) + 1) << band;
    EXPECT_LT(stack.indexOf(editor.grid(bands - 1)), stack.indexOf(&this->marker()));
    // From the first grid on, the next widgets that take the focus by Tab
    // are the other grids, in band order.
    std::vector<QWidget*> focusOrder;
    for (QWidget* w = editor.grid(0); focusOrder.size() < size_t(bands); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) focusOrder.push_back(w);
    for (int band = 0; band < bands; ++band) EXPECT_EQ(focusOrder[size_t(band)], editor.grid(band)) << band;
    editor.sheet().dataSaved = true;
}

// The box shows the widest text a pick of its list puts into the cell whole:
// the Mode column's "w", though the column is narrow and the list says "wide".
TYPED_TEST(EveryEditor, AListCellsBoxShowsItsWidestTextWhole) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        if (!this->takesTones(band)) continue;
        this->showBand(band);
        platform::CellGrid& grid = this->grid(band);
        const QFontMetrics metrics(grid.font());
        for (int col : {pattern::kColMode, pattern::kColRxTone, pattern::kColTxTone}) {
            const auto& entries = grid.listItems(col);
            const auto widest = std::ranges::max_element(entries, {}, [&](const QPair<QString, QString>& entry) {
                return metrics.horizontalAdvance(entry.second);
            });
            ASSERT_NE(widest, entries.end());
            const QString value = widest->second;
            SCOPED_TRACE(QStringLiteral("band %1, column %2, \"%3\"").arg(band).arg(col).arg(value).toStdString());
            // Picked in the current cell; a click on it then opens its box.
            this->goTo(5, col);
            grid.pickListEntry(5, col, int(widest - entries.begin()));
            this->clickCell(band, 5, col);
            QComboBox* box = nullptr;
            for (QComboBox* shown : grid.viewport()->findChildren<QComboBox*>())
                if (shown->isVisible()) box = shown;
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(testsupport::drawnTexts(box), QStringList{value});
            // The text keeps a pixel from either side of its field.
            EXPECT_GE(testsupport::comboTextField(box).width() - 2, box->fontMetrics().horizontalAdvance(value));
            QTest::keyClick(box->view(), Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
    }
}

TYPED_TEST(EveryEditor, AFileOpenedAndSavedBackKeepsItsBytesAfterEveryCommand) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        SCOPED_TRACE(QStringLiteral("band %1").arg(band).toStdString());
        this->showBand(band);
        this->goTo(5, pattern::kColDescription);
        const QByteArray older = this->writeOlderFile(band, QStringLiteral("older.chn"));
        // The file's band is shown with channel 1 current.
        this->open(QStringLiteral("older.chn"));
        ASSERT_EQ(this->editor->currentBand(), band);
        ASSERT_EQ(this->editor->currentRow(), 0);
        EXPECT_EQ(this->saveAs(QStringLiteral("opened.chn")), older);

        // Channel 5 is marked (the cursor moves to it) and sent.
        this->toggleMark(band, 5);
        this->trigger("mnuDownload");
        ASSERT_EQ(this->editor->currentRow(), 4);
        EXPECT_EQ(this->saveAs(QStringLiteral("downloaded.chn")), older) << "after a download";

        // Moving to channel 2 from another channel leaves its tone beside its code.
        this->goTo(3, pattern::kColDescription);
        this->goTo(2, pattern::kColDescription);
        if (this->takesTones(band)) {
            EXPECT_EQ(this->record(band, 2).rxTone, 4);
            EXPECT_EQ(this->record(band, 2).rxCode, 023);
        }

        // Every row takes channel 1 and its numbered description; the shown
        // row, channel 2, keeps the receive tone and code it took from channel 1.
        this->editor->commands().toolbarButtonClick(QStringLiteral("copy"));
        ASSERT_EQ(this->editor->currentRow(), 1);
        const pattern::ChannelRecord& second = this->record(band, 2);
        if (this->takesTones(band)) {
            EXPECT_EQ(second.rxTone, 4);
            EXPECT_EQ(second.rxCode, 023);
        }
        const pattern::RowTexts shown = pattern::rowTexts(this->profile(), band, 1, second, 1);
        for (int c = pattern::kColChannel; c <= pattern::kColumnCount; ++c)
            EXPECT_EQ(this->cell(band, 2, c), shown[size_t(c - 1)]) << "column " << c;
    }
}

// A mode pick is a change of the mode alone: on a channel a radio holds
// outside the band's limits, the frequencies the user did not change pass as
// they stand and the mode is stored, without a beep.
TYPED_TEST(EveryEditor, AModePickOnARowOutsideTheLimitsStoresTheModeAlone) {
    // Channel 5's tones, receive and transmit: the same tone ("05RX 05TX"), and
    // two tones, which end the following of the row whose record takes them.
    const std::pair<qint16, qint16> fifthTones[] = {{4, 4}, {4, 5}};
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        if (!this->takesTones(band) || !this->profile().band(band).uploadAllowed) continue;
        for (const auto& [rxTone, txTone] : fifthTones) {
            SCOPED_TRACE(QStringLiteral("band %1, channel 5 with tones %2 and %3")
                             .arg(band)
                             .arg(rxTone)
                             .arg(txTone)
                             .toStdString());
            this->showBand(band);
            this->goTo(5, pattern::kColDescription);
            // Channel 3 lies below the band, wide and without tones.
            const pattern::BandProfile& b = this->profile().band(band);
            pattern::ChannelTable table = this->editor->sheet().table;
            pattern::ChannelRecord& third = table.at(band, 2);
            const QByteArray below =
                b.defaultFreqText.trimmed().replace(QByteArray::number(b.defaultMHz), QByteArray::number(b.lowMHz - 8));
            third.rxFreq.assign(QByteArray(b.defaultFreqText).replace(b.defaultFreqText.trimmed(), below));
            third.txFreq = third.rxFreq;
            third.mode = 1;
            third.rxTone = third.txTone = 63;
            third.rxCode = third.txCode = 0;
            table.at(band, 4).rxTone = rxTone;
            table.at(band, 4).txTone = txTone;
            // A radio may hold a channel outside the band's limits (a file may not).
            const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
            this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading("RADIO READY\r\n" + file));
            this->trigger("mnuUpload");
            ASSERT_EQ(this->editor->currentBand(), band);
            const pattern::ChannelRecord opened = this->record(band, 3);
            ASSERT_TRUE(this->follows(band, 3));

            // Narrow on channel 3: its frequencies pass as the radio gave them.
            const int beeps = this->beeps();
            this->goTo(3, pattern::kColDescription);
            this->panel().boxes().modeList->setCurrentIndex(0);
            EXPECT_FALSE(this->editor->sheet().freqCheckFailed);
            this->goTo(5, pattern::kColDescription);
            this->goTo(8, pattern::kColDescription);
            EXPECT_EQ(this->beeps(), beeps);
            pattern::ChannelRecord narrow = opened;
            narrow.mode = 0;
            EXPECT_EQ(this->record(band, 3), narrow);
            EXPECT_TRUE(this->follows(band, 3));
            EXPECT_EQ(this->cell(band, 3, pattern::kColMode).trimmed(), QStringLiteral("n"));
            EXPECT_EQ(this->cell(band, 3, pattern::kColRxTone).trimmed(), QStringLiteral("Off"));
            EXPECT_EQ(this->cell(band, 3, pattern::kColTxTone).trimmed(), QStringLiteral("Off"));
            // The file saved holds channel 3 as it was uploaded, narrow.
            third.mode = 0;
            EXPECT_EQ(this->saveAs(QStringLiteral("saved.chn")),
                      pattern::ChannelFile::compose(this->profile(), table, band));
        }
    }
}

TYPED_TEST(EveryEditor, AnUploadSavedBackGivesWhatTheRadioSent) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        if (!this->profile().band(band).uploadAllowed) continue;
        SCOPED_TRACE(QStringLiteral("band %1").arg(band).toStdString());
        this->showBand(band);
        this->goTo(5, pattern::kColDescription);
        pattern::ChannelTable sent = this->editor->sheet().table;
        QByteArray text = "RADIO READY\r\n";
        const QByteArray freq = this->record(band, 1).rxFreq.bytes();
        for (int row = 0; row < this->rows(band); ++row) {
            pattern::ChannelRecord& r = sent.at(band, row);
            r = this->sentRecord(row, freq, 4);
            if (row == 0 || row == 4) this->toneAndCode(r, band);
            QByteArray line = pattern::buildChannelLine(this->profile(), r, band, row, pattern::LineTarget::File);
            if (this->profile().isGuardRow(band, row))
                line.replace(0, 3, this->profile().channelLabel(band, row).toLatin1());
            text += line + "\r\n";
        }
        this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(text));
        this->trigger("mnuUpload");
        ASSERT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->saveAs(QStringLiteral("uploaded.chn")),
                  pattern::ChannelFile::compose(this->profile(), sent, band));
    }
}

// Channel 1 at either edge its band's check accepts reads back into that
// band, from a file opened while another band shows and from the radio.
TYPED_TEST(EveryEditor, ChannelOneAtAnEdgeItsCheckAcceptsReadsBackIntoItsBand) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        const auto [low, high] = this->edgesOf(this->profile().band(band));
        for (const QString& edge : {low, high}) {
            SCOPED_TRACE(QStringLiteral("band %1 at %2").arg(band).arg(edge).toStdString());
            this->showBand(band);
            this->goTo(5, pattern::kColDescription);
            pattern::ChannelTable table = this->editor->sheet().table;
            table.at(band, 0).rxFreq.assign(edge.toLatin1());
            table.at(band, 0).txFreq.assign(edge.toLatin1());
            const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
            this->writeFile(QStringLiteral("edge.chn"), file);
            this->showBand(this->otherBand(band));
            this->open(QStringLiteral("edge.chn"));
            ASSERT_EQ(this->editor->currentBand(), band);
            EXPECT_EQ(this->saveAs(QStringLiteral("again.chn")), file);

            if (!this->profile().band(band).uploadAllowed) continue;
            // The upload chooses its band: it is sent while another band shows.
            this->showBand(this->shownForUploadInto(band));
            this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(
                this->bandText(band, edge.toLatin1(), this->rows(band))));
            this->trigger("mnuUpload");
            ASSERT_EQ(this->editor->currentBand(), band);
            EXPECT_EQ(this->record(band, 1).rxFreq.trimmed(), edge.toLatin1());
        }
    }
}

// A radio may hold channels outside its band's limits and off the raster:
// the upload stores them, and the file saved from it opens again without a
// word and saves back byte for byte.  A line with a tone the list does not
// have ("00") is the one line not read, and the message says so.
TYPED_TEST(EveryEditor, AnUploadWithChannelsOutsideTheLimitsSavesAFileThatOpensWhole) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        const pattern::BandProfile& b = this->profile().band(band);
        if (!b.uploadAllowed) continue;
        SCOPED_TRACE(QStringLiteral("band %1").arg(band).toStdString());
        this->showBand(band);
        this->goTo(5, pattern::kColDescription);
        const auto [below, above] = this->outsideEveryBand(band);
        int largest = 1;
        for (int i = 5; i < b.freqDigits; ++i) largest *= 10;
        // Channels 3 to 6: below, above, "999.9999" and off the raster.
        const QByteArray odd[] = {below, above, this->inForm(b, largest - 1, 9999), this->inForm(b, b.defaultMHz, 1)};
        const QByteArray freq = this->record(band, 1).rxFreq.bytes();
        std::vector<pattern::ChannelRecord> sent;
        for (int row = 0; row < this->rows(band); ++row) {
            sent.push_back(this->sentRecord(row, freq, 4));
            if (row >= 2 && row < 6) {
                sent.back().rxFreq.assign(odd[row - 2]);
                sent.back().txFreq.assign(odd[(row - 1) % 4]);
            }
        }
        QList<QByteArray> lines = this->radioText(band, sent).split('\n');
        lines[7].replace(43, 2, "00"); // channel 7
        const pattern::ChannelRecord seventh = this->record(band, 7);
        this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(lines.join('\n')));
        this->services.messages.shown.clear();
        this->trigger("mnuUpload");
        ASSERT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->services.messages.shown.last(),
                  QStringLiteral("1 channel line from the radio was not read: a frequency, tone, code or scan field "
                                 "in it is not valid for its band. That channel is left as it was."));
        for (int row = 3; row <= 6; ++row) EXPECT_EQ(this->record(band, row).rxFreq.trimmed(), odd[row - 3]) << row;
        EXPECT_EQ(this->record(band, 7), seventh);

        const QByteArray saved = this->saveAs(QStringLiteral("uploaded.chn"));
        this->showBand(this->otherBand(band));
        this->services.messages.shown.clear();
        this->open(QStringLiteral("uploaded.chn"));
        ASSERT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->services.messages.shown, QStringList{});
        EXPECT_EQ(this->saveAs(QStringLiteral("again.chn")), saved);
    }
}

// Channel 1 outside every band's limits, as a radio may hold it, chooses no
// band: a file and an upload go into the band of the channels after it, and
// channel 1 is read there too.
TYPED_TEST(EveryEditor, ChannelOneOutsideTheLimitsGoesWithTheBandOfTheChannelsAfterIt) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        const auto [below, above] = this->outsideEveryBand(band);
        for (const QByteArray& outside : {below, above}) {
            SCOPED_TRACE(QStringLiteral("band %1, channel 1 at %2").arg(band).arg(outside).toStdString());
            this->showBand(band);
            this->goTo(5, pattern::kColDescription);
            pattern::ChannelTable table = this->editor->sheet().table;
            table.at(band, 0).rxFreq.assign(outside);
            table.at(band, 0).txFreq.assign(outside);
            const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
            this->writeFile(QStringLiteral("outside.chn"), file);
            this->showBand(this->otherBand(band));
            this->services.messages.shown.clear();
            this->open(QStringLiteral("outside.chn"));
            ASSERT_EQ(this->editor->currentBand(), band);
            EXPECT_EQ(this->services.messages.shown, QStringList{});
            EXPECT_EQ(this->saveAs(QStringLiteral("again.chn")), file);

            if (!this->profile().band(band).uploadAllowed) continue;
            this->showBand(this->shownForUploadInto(band));
            std::vector<pattern::ChannelRecord> sent;
            for (int row = 0; row < this->rows(band); ++row)
                sent.push_back(this->sentRecord(row, row == 0 ? outside : table.at(band, 1).rxFreq.bytes(), 4));
            this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(this->radioText(band, sent)));
            this->services.messages.shown.clear();
            this->trigger("mnuUpload");
            ASSERT_EQ(this->editor->currentBand(), band);
            EXPECT_EQ(this->record(band, 1).rxFreq.trimmed(), outside);
            EXPECT_EQ(this->record(band, 1).description.trimmed(), QByteArray("UP 1"));
            EXPECT_EQ(this->services.messages.shown.last(), this->profile().transfer.upload.complete);
        }
    }
}

// A blank first line belongs to no band: the lines after it choose theirs,
// and the rows of the band shown stay as they were.
TYPED_TEST(EveryEditor, AFileWhoseFirstLineIsBlankOpensIntoTheBandOfItsChannels) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        SCOPED_TRACE(QStringLiteral("band %1").arg(band).toStdString());
        this->showBand(band);
        this->goTo(5, pattern::kColDescription);
        const QByteArray older = this->writeOlderFile(band, QStringLiteral("older.chn"));
        this->writeFile(QStringLiteral("blank.chn"), "\r\n" + older);
        const int shown = this->otherBand(band);
        this->showBand(shown);
        const auto before = this->snapshot();
        this->open(QStringLiteral("blank.chn"));
        ASSERT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->saveAs(QStringLiteral("opened.chn")), older);
        for (int row = 1; row <= this->rows(shown); ++row)
            ASSERT_EQ(this->record(shown, row), before.records[size_t(this->recordIndex(shown, row))]) << row;
    }
}

// The program's own text export, an easy wrong pick in the open dialog, is
// no channel file: no row changes, and one message says how many of its
// lines named a row and were not read.
TYPED_TEST(EveryEditor, TheTextExportOpenedAsAChannelFileChangesNoRowAndSaysSo) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        SCOPED_TRACE(QStringLiteral("band %1").arg(band).toStdString());
        this->showBand(band);
        this->goTo(5, pattern::kColDescription);
        this->services.fileDialogs.saveAnswers.push_back(this->dir.file(QStringLiteral("list.Txt")));
        this->trigger("mnuPrtFile");
        const auto before = this->snapshot();
        this->services.messages.shown.clear();
        this->open(QStringLiteral("list.Txt"));
        EXPECT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->changesSince(before), QStringList{});
        ASSERT_EQ(this->services.messages.shown.size(), 1);
        EXPECT_TRUE(this->services.messages.shown[0].contains(QLatin1String(" of the file were not read")))
            << this->services.messages.shown[0].toStdString();
    }
}

// Every line the program writes from values its checks accept reads back
// exactly: the defaults, channels at the band's edges with the first and
// last tones and the largest code, the guard rows; a trailing "300" line (a
// captured download) is passed over without a word.
TYPED_TEST(EveryEditor, DefaultAndEdgeLinesOfEveryBandReadBackByteForByte) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        SCOPED_TRACE(QStringLiteral("band %1").arg(band).toStdString());
        this->showBand(band);
        this->goTo(5, pattern::kColDescription);
        const auto [low, high] = this->edgesOf(this->profile().band(band));
        pattern::ChannelTable table = this->editor->sheet().table;
        const int rows = this->rows(band);
        for (const int row : {1, 2, rows - 1, rows - 2}) {
            pattern::ChannelRecord& r = table.at(band, row);
            r.rxFreq.assign((row % 2 ? low : high).toLatin1());
            r.txFreq.assign((row % 2 ? high : low).toLatin1());
            if (this->takesTones(band)) {
                r.rxTone = row % 2 ? 0 : 62;
                r.txTone = row % 2 ? 62 : 63;
                r.rxCode = row % 2 ? 0777 : 0;
                r.txCode = 0777;
            }
            r.scanBits = row % 2 ? 31 : 0;
            r.mode = row % 2;
        }
        const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
        this->writeFile(QStringLiteral("edges.chn"), file + pattern::downloadEndLine() + "\r\n");
        this->showBand(this->otherBand(band));
        this->services.messages.shown.clear();
        this->open(QStringLiteral("edges.chn"));
        ASSERT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->services.messages.shown, QStringList{});
        EXPECT_EQ(this->saveAs(QStringLiteral("again.chn")), file);
    }
}

// A radio's line whose frequency is no number in the band's form leaves its
// row as it was but counts as read: the upload still completes, and one
// message says how many lines were not read.
TYPED_TEST(EveryEditor, AnUploadLineThatIsNoNumberLeavesItsRowAndIsCounted) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        if (!this->profile().band(band).uploadAllowed) continue;
        SCOPED_TRACE(QStringLiteral("band %1").arg(band).toStdString());
        this->showBand(band);
        this->goTo(5, pattern::kColDescription);
        const int rows = this->rows(band);
        const QByteArray freq = this->record(band, 1).rxFreq.bytes();
        QList<QByteArray> lines = this->bandText(band, freq, rows).split('\n');
        // Line 0 is the banner; line 3 is channel 3, the last one the last row (GD2 where there is one).
        for (const int at : {3, rows}) lines[at].replace(14, 8, "HAN 19 w");
        const pattern::ChannelRecord third = this->record(band, 3);
        const pattern::ChannelRecord last = this->record(band, rows);
        this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(lines.join('\n')));
        this->services.messages.shown.clear();
        this->trigger("mnuUpload");
        ASSERT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->record(band, 3), third);
        EXPECT_EQ(this->record(band, rows), last);
        EXPECT_EQ(this->record(band, 2).description.trimmed(), QByteArray("UP 2"));
        ASSERT_GE(this->services.messages.shown.size(), 2);
        EXPECT_TRUE(this->services.messages.shown.contains(QStringLiteral("Transfer Complete")) ||
                    this->services.messages.shown.contains(this->profile().transfer.upload.complete))
            << this->services.messages.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(this->services.messages.shown.last(),
                  QStringLiteral("2 channel lines from the radio were not read: a frequency, tone, code or scan "
                                 "field in each is not valid for their band. Those channels are left as they were."));
    }
}

} // namespace
