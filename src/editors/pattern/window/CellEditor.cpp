#include "editors/pattern/window/CellEditor.h"

#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/data/ValueCodes.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/Services.h"
#include "platform/grid/CellGrid.h"
#include "platform/textbox/TextBox.h"
#include "platform/textbox/UncheckedEdit.h"
#include "shell/ScreenMetrics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <cmath>

namespace pattern {

// ---- placement arithmetic ----------------------------------------------------------

namespace {

// To the nearest whole number, a half to the even neighbour.
int roundEven(double value) { return int(std::nearbyint(value)); }

} // namespace

CellEditorPlacement placeOverCell(const CellEditorPlacementInput& grid, int col, int row) {
    CellEditorPlacement p;
    const int t = roundEven(grid.twipsPerPixelX);
    const int u = roundEven(grid.twipsPerPixelY);
    p.left = roundEven(grid.gridLeftTwips + grid.borderLeftTwips - grid.scrolledLeftTwips);
    for (int i = 1; i < col; ++i) p.left += (grid.colWidth(i) + 1) * t;
    p.top = roundEven(grid.gridTopTwips + grid.borderTopTwips);
    for (int i = grid.topRow; i < row; ++i) p.top += (grid.rowHeight(i) + 1) * u;
    p.width = roundEven(grid.colWidth(col) * grid.twipsPerPixelX);
    return p;
}

int cellEditorMaxLength(int col) {
    switch (col) {
    case kColScan: return 5;
    case kColDescription: return 9;
    case kColRxFreq:
    case kColTxFreq: return 8;
    case kColRxCode:
    case kColTxCode: return 3;
    default: return 0;
    }
}

// ---- the editor ------------------------------------------------------------------------

CellEditor::CellEditor(PatternEditor& editor) : ed_(editor) {
    QWidget* parent = ed_.grid(0) ? ed_.grid(0)->parentWidget() : ed_.panelArea();
    editBox_ = new platform::TextBox(parent);
    editBox_->setObjectName(QStringLiteral("MarkerText1"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.25);
    editBox_->setFont(font);
    editBox_->setFrame(false);
    QPalette palette = editBox_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Midlight));
    editBox_->setPalette(palette);
    // Pasted and dropped text keeps the key rules of the scan and description
    // columns (the radio and the files rely on their character set), and of a
    // guard row's receive code, which takes nothing; in the frequency and code
    // columns it goes in whole or not at all (the column's form, set with the
    // limit as the editor is placed) and the check on leaving judges it, so
    // that a paste is never cut into another value silently.
    editBox_->setFilterInsertedTextWhen([this] {
        const platform::CellGrid* g = grid();
        if (!g) return true;
        const int c = g->currentCol();
        return !isCheckedColumn(c) || (c == kColRxCode && isGuardGridRow(g->currentRow()));
    });
    editBox_->setText(QStringLiteral("TEST 123"));
    editBox_->hide();
    editBox_->onChange = [this] { onTextChanged(); };
    editBox_->onKeyDown = [this](int code, int) { return onKeyDown(code); };
    editBox_->onKeyPress = [this](int key) { return onKeyPress(key); };
    editBox_->onValidate = [this] { return checkOnLeaving(); };
    // The user's own edits (keys, pastes, drops) come before their Change.
    QObject::connect(editBox_, &QLineEdit::textEdited, editBox_, [this](const QString& text) { onEdited(text); });
    panel().attachCellEditor(editBox_);
}

CellEditor::~CellEditor() = default;

platform::CellGrid* CellEditor::grid() const { return ed_.shownGrid(); }

SidePanelPart& CellEditor::panel() const { return ed_.sidePanel(); }

ChannelRecord* CellEditor::recordOfRow(int gridRow) {
    const int band = ed_.currentBand();
    if (!ed_.profile().hasBand(band) || gridRow < 1 || gridRow > ed_.bandRows(band) ||
        !ed_.sheet().table.contains(band, gridRow - 1))
        return nullptr;
    return &ed_.sheet().table.at(band, gridRow - 1);
}

QString CellEditor::cell(int row, int col) const {
    const platform::CellGrid* g = grid();
    return g ? g->cellText(row, col) : QString();
}

void CellEditor::setCell(int row, int col, const QString& text) {
    if (platform::CellGrid* g = grid()) g->setCellText(row, col, text);
}

bool CellEditor::isGuardGridRow(int row) const { return ed_.isGuardRow(ed_.currentBand(), row - 1); }

bool CellEditor::bandTakesCodes() const {
    // Ctrl+C and Ctrl+V have passed before this is asked.
    const int band = ed_.currentBand();
    return !ed_.profile().hasBand(band) || ed_.profile().band(band).takesCodes();
}

bool CellEditor::codeTakesKeys(int row, int col) const {
    return bandTakesCodes() && !(col == kColRxCode && isGuardGridRow(row));
}

QString CellEditor::insertFormOf(int col) const {
    if (col == kColRxFreq || col == kColTxFreq) return freqBoxForm(ed_.profile().band(ed_.currentBand()));
    if (col == kColRxCode || col == kColTxCode) return codeBoxForm();
    return {};
}

void CellEditor::setEditorSize(int widthTwips, int heightTwips) {
    heightPx_ = shell::twipsToPixelsY(heightTwips);
    editBox_->resize(shell::twipsToPixelsX(widthTwips), heightPx_);
}

bool CellEditor::holdsFocus() const {
    // Also while another window is active: the focus comes back to the editor.
    return editBox_->isVisible() && editBox_->window()->focusWidget() == editBox_;
}

bool CellEditor::holdsUncheckedEdit() const {
    // Wherever the focus is: the menu bar may hold it, or another control
    // may have taken it silently in a window that is not active.
    return editBox_->isVisible() && platform::uncheckedBox(editBox_->window()) == editBox_;
}

void CellEditor::hideEditor() {
    // The focus goes to the grid beneath, not on along the tab order.
    if (holdsFocus())
        if (platform::CellGrid* g = grid()) g->setFocus(Qt::OtherFocusReason);
    editBox_->hide();
    // Hidden, it serves no cell: the next cell chosen lays it anew, even the
    // one it lay over before.
    lastPlaced_ = {};
}

void CellEditor::showCell() {
    const platform::CellGrid* g = grid();
    if (!g || !editBox_->isVisible() || lastPlaced_ != PlacedCell{g->currentCol(), g->currentRow(), ed_.currentBand()})
        return;
    loadCell(g->currentRow(), g->currentCol());
}

void CellEditor::loadCell(int row, int col) {
    // The cell's text is shown, not typed: it changes nothing.
    const ShowingRecords showing(ed_.sheet());
    const QString text = isCheckedColumn(col) ? cell(row, col).trimmed() : cell(row, col);
    if (editBox_->text() != text) editBox_->setText(text);
    editBox_->setSelStart(int(editBox_->text().size()));
}

void CellEditor::placeCellEditor(bool force) {
    platform::CellGrid* g = grid();
    if (!g) return;
    const int c = g->currentCol();
    const int r = g->currentRow();
    const PlacedCell here{c, r, ed_.currentBand()};
    if (!force && lastPlaced_.col != 0 && lastPlaced_.row != 0 && here == lastPlaced_) return;

    // Nor does it serve the code columns of a band without tones and codes.
    if (!isTypedColumn(c) || !bandUsesColumn(ed_.profile().band(ed_.currentBand()), c)) {
        hideEditor();
        lastPlaced_ = here;
        return;
    }
    // Laid again over the cell it serves (a scroll), it keeps what the user
    // typed there and not yet checked.
    const bool keepsEdit = here == lastPlaced_ && holdsUncheckedEdit();
    // A scroll that takes the cell out from under the editor while the focus
    // is in it leaves the cell: the cell's check runs as on every other way
    // out, and a text it refuses keeps the editor where it is, the scroll
    // taken back.
    if (keepsEdit && !rowInEditorView(g->topRow(), r) && !editBox_->runValidate()) {
        g->holdScroll();
        return;
    }
    editBox_->setMaxLength(cellEditorMaxLength(c));
    editBox_->setInsertForm(insertFormOf(c));
    // The codes of a band without them take no paste, drop, cut or Delete
    // either: the radio has none to carry back.
    editBox_->setReadOnly((c == kColRxCode || c == kColTxCode) && !bandTakesCodes());

    const double tppX = shell::twipsPerPixelX();
    const double tppY = shell::twipsPerPixelY();
    CellEditorPlacementInput input;
    input.gridLeftTwips = g->x() * tppX;
    input.gridTopTwips = g->y() * tppY;
    // The cells start inside the grid's own border, however wide the style draws it.
    input.borderLeftTwips = g->viewport()->x() * tppX;
    input.borderTopTwips = g->viewport()->y() * tppY;
    input.scrolledLeftTwips = g->horizontalScrollBar()->value() * tppX;
    input.twipsPerPixelX = tppX;
    input.twipsPerPixelY = tppY;
    input.topRow = g->topRow();
    input.colWidth = [g](int col) { return g->cellWidth(col); };
    input.rowHeight = [g](int row) { return g->cellHeight(row); };
    const CellEditorPlacement place = placeOverCell(input, c, r);
    const int height = heightPx_ > 0 ? heightPx_ : editBox_->height();
    editBox_->setGeometry(roundEven(place.left / tppX), roundEven(place.top / tppY), roundEven(place.width / tppX),
                          height);

    if (keepsEdit)
        editBox_->setSelStart(int(editBox_->text().size()));
    else
        loadCell(r, c);

    if (rowInEditorView(g->topRow(), r)) {
        editBox_->show();
        editBox_->raise();
        editBox_->setFocus(Qt::OtherFocusReason);
    } else {
        hideEditor();
    }
    lastPlaced_ = here;
}

void CellEditor::typeFromGrid(QKeyEvent* event) {
    platform::CellGrid* g = grid();
    if (!g || !isTypedColumn(g->currentCol())) return;
    const int r = g->currentRow();
    // The editor shows on the 15 rows from the first visible one: a current
    // cell outside them is scrolled in first.
    if (!rowInEditorView(g->topRow(), r)) g->scrollTo(g->model()->index(r - 1, 0));
    if (!rowInEditorView(g->topRow(), r)) g->verticalScrollBar()->setValue(r - 15);
    placeCellEditor(true);
    // Hidden (a band without the column, a row still out of its view), the
    // editor takes no key; the grid drops it.
    if (!editBox_->isVisible()) return;
    QApplication::sendEvent(editBox_, event);
}

// ---- Change ------------------------------------------------------------------------------

void CellEditor::onTextChanged() {
    platform::CellGrid* g = grid();
    if (!g || !ed_.sheet().userChanging()) return;
    const int c = g->currentCol();
    const int r = g->currentRow();
    // The frequency the row holds, to tell whether typing changed it.
    QString old;
    if (const ChannelRecord* rec = recordOfRow(r)) {
        if (c == kColRxFreq) old = QString::fromLatin1(rec->rxFreq.bytes());
        if (c == kColTxFreq) old = QString::fromLatin1(rec->txFreq.bytes());
    }
    if (isTypedColumn(c)) editBox_->setMaxLength(cellEditorMaxLength(c));

    if (c == kColDescription) {
        if (editBox_->text() != cell(r, kColDescription)) {
            setCell(r, kColDescription, editBox_->text());
            g->repaintGrid();
        }
        panel().setDescriptionText(editBox_->text().left(9));
    }
    if (c == kColScan) scanChange(r);
    if (isCheckedColumn(c)) {
        const QString trimmed = editBox_->text().trimmed();
        if (trimmed != editBox_->text()) editBox_->setText(trimmed);
    }
    if (c == kColRxCode || c == kColTxCode) {
        const QString text = editBox_->text();
        if (!text.isEmpty() && !isCodeText(text)) {
            // A code text that is no code: the cell's accepted code comes back.
            editBox_->setText(cell(r, c));
            return;
        }
        codeChange(r, c);
    }
    if (c == kColRxFreq || c == kColTxFreq) freqChange(r, c, old);

    // A marked guard row keeps its band's guard marks as its policy links them.
    ed_.channelGrid().linkShownGuardMarks(0);
}

void CellEditor::scanChange(int r) {
    platform::CellGrid* g = grid();
    ChannelRecord* rec = recordOfRow(r);
    if (!rec) return;
    if (!isGuardGridRow(r) || ed_.profile().lineRules.guardLineKeepsScan) {
        const QString text = editBox_->text();
        if (text.isEmpty()) {
            rec->scanBits = 0;
            editBox_->setText(QString::fromLatin1(scanText(0)));
        } else if (text.trimmed() == QLatin1String("LOCK")) {
            rec->scanBits = 0;
        } else {
            // The lists named by the digits 1 to 5; anything else in the text
            // (what Delete leaves of "LOCK ", say) names none.
            rec->scanBits = scanBitsOfCell(text.toLatin1());
            editBox_->setText(QString::fromLatin1(scanText(rec->scanBits)));
            const QString shown = editBox_->text();
            qsizetype caret = shown.size();
            while (caret > 0 && shown[caret - 1] == QLatin1Char('_')) --caret;
            editBox_->setSelStart(int(caret));
        }
    } else if (rec->scanBits != 0) {
        rec->scanBits = 0;
        editBox_->setText(QString::fromLatin1(scanText(0)));
    }
    panel().showScanLists();
    if (editBox_->text().trimmed() != cell(r, kColScan).trimmed()) {
        setCell(r, kColScan, editBox_->text());
        g->repaintGrid();
    }
}

// The code box of the side takes the code, and with it the code's rules:
// the column marked as the user's edit, a tone the code turns off.
void CellEditor::codeChange(int r, int codeCol) {
    const QString text = editBox_->text();
    if (text != cell(r, codeCol)) {
        setCell(r, codeCol, text);
        grid()->repaintGrid();
    }
    panel().setCodeText(codeCol == kColRxCode, text);
}

void CellEditor::freqChange(int r, int c, const QString& old) {
    platform::CellGrid* g = grid();
    const QString text = editBox_->text();
    if (text != cell(r, c)) {
        setCell(r, c, text);
        g->repaintGrid();
    }
    if (c == kColRxFreq)
        panel().setRxFreqText(text);
    else
        panel().setTxFreqText(text);
    // The download mark follows whether the typed frequency differs from the
    // one the row holds.
    const bool differs = text.trimmed() != old.trimmed();
    if (differs != ed_.sheet().marked(ed_.currentBand(), r - 1)) {
        ed_.channelGrid().setMark(ed_.currentBand(), r - 1, differs);
        g->repaintGrid();
    }
}

// ---- KeyDown -----------------------------------------------------------------------------

int CellEditor::onKeyDown(int keyCode) {
    platform::CellGrid* g = grid();
    if (!g) return keyCode;
    const int r = g->currentRow();
    int to = 0;
    if (keyCode == platform::TextBox::kKeyDown && r < ed_.bandRows(ed_.currentBand()))
        to = r + 1;
    else if (keyCode == platform::TextBox::kKeyUp && r > 1)
        to = r - 1;
    if (to == 0) return keyCode;
    // Leaving the row leaves the cell: a frequency or code the cell may not
    // keep holds the editor where it is, as any other way out of the cell does.
    const int c = g->currentCol();
    if (isCheckedColumn(c) && !editBox_->runValidate()) return 0;
    g->setCurrentRow(to);
    return 0;
}

// ---- KeyPress ----------------------------------------------------------------------------

int CellEditor::scanKey(int r, int key) {
    if (key == 8) return editBox_->text().trimmed() == QLatin1String("LOCK") ? 0 : key;
    ChannelRecord* rec = recordOfRow(r);
    if (rec && key >= '1' && key <= '5') {
        const int bit = 1 << (key - '1');
        if (rec->scanBits & bit) return 0;
        rec->scanBits = addScanKey(rec->scanBits, key);
        // The editor now holds its five characters: the key itself adds none.
        editBox_->setText(QString::fromLatin1(scanText(rec->scanBits)));
        return key;
    }
    return 0;
}

int CellEditor::onKeyPress(int key) {
    platform::CellGrid* g = grid();
    if (!g) return key;
    const int c = g->currentCol();
    const int r = g->currentRow();
    // Ctrl+V and Ctrl+C pass where text may be pasted.
    if ((key == 22 || key == 3) && (c == kColDescription || isCheckedColumn(c))) return key;
    if (isTypedColumn(c)) editBox_->setMaxLength(cellEditorMaxLength(c));
    SidePanelPart& p = panel();

    switch (c) {
    case kColDescription: return descriptionKey(key);
    case kColScan: return scanKey(r, key);
    case kColRxFreq:
    case kColTxFreq: {
        const bool rx = c == kColRxFreq;
        const int kept = p.checkFreqKey(key, *editBox_, rx);
        if (rx)
            p.setRxFreqText(editBox_->text());
        else
            p.setTxFreqText(editBox_->text());
        return kept;
    }
    case kColRxCode:
        if (isGuardGridRow(r)) {
            // The receive code of a guard row cannot be typed.
            hideEditor();
            return 0;
        }
        if (!bandTakesCodes()) return 0;
        if (key == 13) p.rxCodeLeft();
        return codeKey(key);
    case kColTxCode:
        if (!bandTakesCodes()) return 0;
        return codeKey(key);
    default: return key;
    }
}

// What the user typed, pasted or dropped into the transmit code is the
// user's change of the code, as in its box.
void CellEditor::onEdited(const QString& text) {
    const platform::CellGrid* g = grid();
    if (g && g->currentCol() == kColTxCode) panel().txCodeEdited(text);
}

// ---- Validate and leaving -------------------------------------------------------------

bool CellEditor::checkOnLeaving() {
    platform::CellGrid* g = grid();
    if (!g) return true;
    const int c = g->currentCol();
    // A code column may not be left empty, where a code can be typed (a cell
    // that takes no keys would hold the user in it for good); the refusal
    // beeps, as a refused frequency does, so that no way out fails silently.
    // The cell's text as it was loaded passes as it stands.
    if (c == kColRxCode || c == kColTxCode) {
        if (editBox_->asFilled() || !editBox_->text().isEmpty() || !codeTakesKeys(g->currentRow(), c)) return true;
        platform::services().sound->beep();
        return false;
    }
    SidePanelPart& p = panel();
    if (c == kColRxFreq) {
        if (p.rxFreqText() != editBox_->text()) p.setRxFreqText(editBox_->text());
        return p.checkFreqFromCellEditor(true, *editBox_);
    }
    if (c == kColTxFreq) return p.checkFreqFromCellEditor(false, *editBox_);
    return true;
}

} // namespace pattern
