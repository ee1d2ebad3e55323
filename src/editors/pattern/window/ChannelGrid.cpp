// The channel grid: rendering records into grid rows and storing them back,
// leaving a cell, the rules after an edit in the grid, the download marks, and
// copying channel 1 to the whole band.

#include "editors/pattern/window/PatternEditor.h"

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "platform/Services.h"
#include "platform/grid/ubGrid.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cmath>
#include <optional>

namespace pattern {

namespace {

constexpr int kOffIndex = ToneList::kOff;

QString latin(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

// The index of the tone list entry whose text equals `text` (spaces aside), 0
// when none does: the side panel's FindListIndex on RCTC or TCTC.
int toneListIndex(const QString& text) { return ToneList::indexOf(text).value_or(0); }

// A decimal number: optional sign, digits, an optional decimal part, spaces
// around.  The value rounded to a whole number, a half to the even neighbour.
std::optional<qint64> wholeNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || std::fabs(value) > 2147483647.0) return std::nullopt;
    return static_cast<qint64>(roundHalfEven(value));
}

// A scan cell that ParseScanStr can read: "LOCK" or only "_" and digits.
bool readableScanText(const QString& text) {
    const QString t = text.trimmed();
    if (t == QLatin1String("LOCK")) return true;
    for (QChar c : t)
        if (c != QLatin1Char('_') && !c.isDigit()) return false;
    return true;
}

} // namespace

int PatternEditor::cellNumber(int gridRow, int col) const {
    const platform::ubGrid* g = shownGrid();
    if (!g) return 0;
    return static_cast<int>(leadingNumber(g->CellText(gridRow, col).toLatin1()));
}

void PatternEditor::RepaintGrid() {
    if (platform::ubGrid* g = shownGrid()) g->RepaintGrid();
}

// ---- rendering and storing ---------------------------------------------------------

bool PatternEditor::SetUSummary(int select_or_not) {
    if (!profile_.hasBand(band_) || !channelTable.contains(band_, row_) || row_ >= bandRows(band_)) return false;
    platform::ubGrid* g = grid(band_);
    const ChannelRecord& rec = channelTable.at(band_, row_);
    const bool guard = isGuardRow(band_, row_);
    const int digits = profile_.bands[band_].freqDigits;
    auto freqCell = [digits](const FieldText& f) {
        if (digits == 8) return latin(f.left(8)) + QLatin1Char(' ');
        return latin(f.trimmed().left(digits)) + QStringLiteral("  ");
    };
    auto toneCell = [](qint16 tone) { return ToneList::text(tone).leftJustified(6, QLatin1Char(' ')); };

    const QString texts[kColumns] = {
        QString::number(select_or_not),
        guard ? channelLabel(band_, row_) : channelLabel(band_, row_) + QLatin1Char(' '),
        latin(GetScanStr(rec.scanBits)) + QLatin1Char(' '),
        latin(rec.description.trimmed().left(9)),
        QString(QLatin1Char(Mode::letter(rec.mode))) + QLatin1Char(' '),
        freqCell(rec.rxFreq),
        guard ? QString() : toneCell(rec.rxTone),
        guard ? QString(10, QLatin1Char(' ')) : latin(ToOct(rec.rxCode)) + QLatin1Char(' '),
        freqCell(rec.txFreq),
        toneCell(rec.txTone),
        latin(ToOct(rec.txCode)) + QLatin1Char(' '),
    };
    const int gridRow = row_ + 1;
    bool written = false;
    for (int c = 1; c <= kColumns; ++c) {
        if (g->CellText(gridRow, c) != texts[c - 1]) {
            g->setCellText(gridRow, c, texts[c - 1]);
            written = true;
        }
    }
    if (written && !bulkLoading) g->RepaintGrid();
    return true;
}

void PatternEditor::StoreGridRow() {
    if (freqCheckFailed) return;
    auto fail = [] { platform::services().messages->showOk(QStringLiteral("Error during the Save operation")); };
    if (!profile_.hasBand(band_) || !channelTable.contains(band_, row_) || row_ >= bandRows(band_)) {
        fail();
        return;
    }
    const platform::ubGrid* g = grid(band_);
    const int gridRow = row_ + 1;
    auto cell = [&](int col) { return g->CellText(gridRow, col); };
    ChannelRecord& rec = channelTable.at(band_, row_);

    if (!readableScanText(cell(3))) {
        fail();
        return;
    }
    rec.scanBits = ParseScanStr(cell(3).trimmed().toLatin1());
    rec.description.assign(cell(4).trimmed().left(9).toLatin1());
    rec.mode = cell(5).trimmed() == QLatin1String("n") ? Mode::kNarrow : Mode::kWide;
    rec.rxFreq.assign(cell(6).toLatin1());
    rec.rxTone = static_cast<qint16>(toneListIndex(cell(7)));
    rec.rxCode = static_cast<qint16>(fromOctValue(cell(8).trimmed().left(3).toLatin1()));
    rec.txFreq.assign(cell(9).toLatin1());
    rec.txTone = static_cast<qint16>(toneListIndex(cell(10)));
    rec.txCode = static_cast<qint16>(fromOctValue(cell(11).trimmed().left(3).toLatin1()));
    channelTable.updateTxFollowsRx(band_, row_);

    bool isNumber = false;
    const double mark = cell(1).trimmed().toDouble(&isNumber);
    if (!isNumber) {
        fail();
        return;
    }
    SetUSummary(mark == 1 ? 1 : 0);
    dataSaved = false;
}

// ---- moving the current cell ---------------------------------------------------

void PatternEditor::LeaveCell(int oldRow, int oldCol) {
    platform::ubGrid* g = shownGrid();
    if (!g) return;
    const int newRow = g->CurrentRow();
    const int newCol = g->CurrentCol();
    const bool moved = newRow != oldRow || newCol != oldCol;
    auto trimmedCell = [g](int r, int c) { return g->CellText(r, c).trimmed(); };

    if (oldCol == 11 && moved) {
        if (trimmedCell(oldRow, 11) != QLatin1String("000") && newRow == oldRow) sidePanel_->selectTxTone(kOffIndex);
        if (txCodeTyped && channelTable.contains(band_, row_)) channelTable.setTxFollowsRx(band_, row_, false);
    }
    if (oldCol == 8 && moved) {
        if (trimmedCell(oldRow, 8) != QLatin1String("000") && newRow == oldRow) sidePanel_->selectRxTone(kOffIndex);
        if (channelTable.contains(band_, row_) && channelTable.txFollowsRx(band_, row_) &&
            g->CellText(oldRow, 8) != g->CellText(oldRow, 11))
            g->setCellText(oldRow, 11, g->CellText(oldRow, 8));
    }
    if (moved) {
        if (trimmedCell(newRow, 6) != sidePanel_->rxFreqText().trimmed())
            sidePanel_->setRxFreqText(g->CellText(newRow, 6));
        if (trimmedCell(newRow, 9) != sidePanel_->txFreqText().trimmed())
            sidePanel_->setTxFreqText(g->CellText(newRow, 9));
        const int tx = toneListIndex(g->CellText(newRow, 10));
        if (tx != sidePanel_->txToneIndex()) sidePanel_->selectTxTone(tx);
        if (!isGuardRow(band_, newRow - 1)) {
            const int rx = toneListIndex(g->CellText(newRow, 7));
            if (rx != sidePanel_->rxToneIndex()) sidePanel_->selectRxTone(rx);
        }
        if (newRow == oldRow) {
            row_ = newRow - 1;
            StoreGridRow();
        } else {
            row_ = oldRow - 1;
            StoreGridRow();
            row_ = newRow - 1;
        }
    }
    sidePanel_->SyncChannelFields();
}

// ---- edits made in the grid itself -----------------------------------------------

void PatternEditor::AfterCellEdit(int row, int col) {
    platform::ubGrid* g = shownGrid();
    if (!g) return;
    const int guard = guardBand();
    const bool onGuardBand = guard >= 0 && band_ == guard;
    const int rows = bandRows(band_);
    const int p = rows - 2, g1 = rows - 1, g2 = rows;
    auto mark = [this](int r) { return cellNumber(r, 1); };

    const QString after = g->CellText(row, col);
    if (after != textBeforeEdit && col != 1) {
        if (mark(row) == 0) g->setCellText(row, 1, 1);
        if (col == 7) {
            if (onGuardBand && (row == g1 || row == g2)) {
                g->setCellText(row, 7, QString());
                g->viewport()->update();
                return;
            }
            const int i = toneListIndex(g->CellText(row, 7));
            if (i != sidePanel_->rxToneIndex()) sidePanel_->selectRxTone(i);
        }
        if (col == 10) {
            const int i = toneListIndex(g->CellText(row, 10));
            if (i != sidePanel_->txToneIndex()) sidePanel_->selectTxTone(i);
        }
        if (col == 5) sidePanel_->selectMode(g->CellText(row, 5) == QLatin1String("n") ? 0 : 1);
    }
    if (onGuardBand) {
        if (mark(p) == 0 && row == p) {
            g->setCellText(g1, 1, 0);
            g->setCellText(g2, 1, 0);
        }
        if ((row == g1 || row == g2) && mark(row) == 0) {
            g->setCellText(g1, 1, 0);
            g->setCellText(g2, 1, 0);
            g->RepaintGrid();
        }
        if (mark(g1) == 1 || mark(g2) == 1) {
            g->setCellText(p, 1, 1);
            g->setCellText(g1, 1, 1);
            g->setCellText(g2, 1, 1);
        }
    }
    g->viewport()->update();
}

void PatternEditor::SetAllSelected(int mark) {
    platform::ubGrid* g = shownGrid();
    if (!g) return;
    const int v = mark != 0 ? 1 : 0;
    for (int r = 1; r <= bandRows(band_); ++r) g->setCellText(r, 1, v);
    g->RepaintGrid();
}

void PatternEditor::SetChannelsToDefault() {
    platform::ubGrid* g = shownGrid();
    if (!g) return;
    StoreGridRow();
    for (int c = 1; c <= kColumns; ++c) LeaveCell(1, c);

    QString t[kColumns + 1];
    for (int c = 1; c <= kColumns; ++c) t[c] = g->CellText(1, c);
    const QString d = t[4];

    // Numbering: a number that ends the description counts on from row to row.
    bool numbering = false;
    qint64 base = 0;
    QString prefix;
    const int space = d.indexOf(QLatin1Char(' '));
    if (space >= 0) {
        if (const auto n = wholeNumber(d.mid(space + 1))) {
            numbering = true;
            base = *n;
            QString rest = d.mid(space);
            int lead = 0;
            while (lead < rest.size() && rest[lead] == QLatin1Char(' ')) ++lead;
            prefix = d.left(d.size() - (rest.size() - lead));
        }
    } else if (const auto n = wholeNumber(d)) {
        numbering = true;
        base = *n;
    }
    // Descriptions hold 9 characters, in the grid and in the records alike.
    auto numbered = [&](int gridRow) { return (prefix + QString::number(base + gridRow - 1)).left(9); };

    const ChannelRecord first = channelTable.at(band_, 0);
    const bool firstFollows = channelTable.txFollowsRx(band_, 0);
    const int rows = bandRows(band_);
    for (int r = 1; r <= rows; ++r) {
        ChannelRecord& rec = channelTable.at(band_, r - 1);
        if (isGuardRow(band_, r - 1)) {
            // Guard rows keep their own channel; only the numbering reaches them.
            if (numbering) {
                g->setCellText(r, 4, numbered(r));
                rec.description.assign(numbered(r).toLatin1());
            }
            continue;
        }
        for (int c = 1; c <= kColumns; ++c)
            if (c != 2) g->setCellText(r, c, t[c]);
        if (numbering) g->setCellText(r, 4, numbered(r));
        rec.description = numbering ? FieldText(numbered(r).toLatin1()) : first.description;
        copyChannelSettings(rec, first);
        channelTable.setTxFollowsRx(band_, r - 1, firstFollows);
    }
    g->RepaintGrid();
}

void PatternEditor::copyChannelSettings(ChannelRecord& to, const ChannelRecord& from) {
    to.rxFreq = from.rxFreq;
    to.rxTone = from.rxTone;
    to.rxCode = from.rxCode;
    to.txFreq = from.txFreq;
    to.txTone = from.txTone;
    to.txCode = from.txCode;
    to.scanBits = from.scanBits;
    to.mode = from.mode;
}

// ---- lines ---------------------------------------------------------------------------

QByteArray PatternEditor::MakeBuf(int Mode) {
    if (!profile_.hasBand(band_) || !channelTable.contains(band_, row_)) return {};
    return MakeLine(profile_, channelTable.at(band_, row_), band_, row_,
                    Mode == 1 ? LineTarget::Radio : LineTarget::File);
}

int PatternEditor::ConvBuf(const QByteArray& Recv) {
    const auto switchBand = [this](int band) {
        bandFileName[band] = pendingFileName;
        bandClick(band);
        if (QRadioButton* option = bandOption(band)) {
            const QSignalBlocker quiet(option);
            option->setChecked(true);
        }
    };
    if (ReadLine(profile_, Recv, channelTable, band_, row_, switchBand) == LineReadResult::Stored) {
        if (!SetUSummary(0)) row_ = 0;
    }
    return 0;
}

} // namespace pattern
