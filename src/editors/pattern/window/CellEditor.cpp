#include "editors/pattern/window/CellEditor.h"

#include "editors/pattern/data/ValueCodes.h"
#include "editors/pattern/window/PatternEditor.h"
#include "editors/pattern/window/SidePanel.h"
#include "platform/grid/ubGrid.h"
#include "platform/textbox/TextBox.h"
#include "shell/ScreenMetrics.h"

#include <QComboBox>
#include <QScrollBar>

#include <cmath>

namespace pattern {

EditorPartsFactory sidePanelAndCellEditor() {
    return {[](PatternEditor& editor) -> std::unique_ptr<SidePanelPart> { return std::make_unique<SidePanel>(editor); },
            [](PatternEditor& editor) -> std::unique_ptr<CellEditorPart> { return std::make_unique<CellEditor>(editor); }};
}

// ---- placement arithmetic ----------------------------------------------------------

namespace {

// To the nearest whole number, a half to the even neighbour.
int roundEven(double value) { return int(std::nearbyint(value)); }

constexpr int kEdgeTwips = 50;

} // namespace

CellEditorPlacement placeOverCell(const CellEditorPlacementInput& grid, int col, int row) {
    CellEditorPlacement p;
    const int t = roundEven(grid.twipsPerPixelX);
    const int u = roundEven(grid.twipsPerPixelY);
    p.left = roundEven(grid.gridLeftTwips + kEdgeTwips - grid.scrolledLeftTwips);
    for (int i = 1; i < col; ++i) p.left += (grid.colWidth(i) + 1) * t;
    p.top = roundEven(grid.gridTopTwips + kEdgeTwips);
    for (int i = grid.topRow; i < row; ++i) p.top += (grid.rowHeight(i) + 1) * u;
    p.width = roundEven(grid.colWidth(col) * grid.twipsPerPixelX);
    return p;
}

bool isTypedColumn(int col) {
    return col == 3 || col == 4 || col == 6 || col == 8 || col == 9 || col == 11;
}

int cellEditorMaxLength(int col) {
    switch (col) {
    case 3: return 5;
    case 4: return 9;
    case 6: case 9: return 8;
    case 8: case 11: return 3;
    default: return 0;
    }
}

// ---- the editor ------------------------------------------------------------------------

namespace {

bool isCodeText(const QString& text) {
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('7')) return false;
    return true;
}

} // namespace

CellEditor::CellEditor(PatternEditor& editor) : ed_(editor) {
    QWidget* parent = ed_.grid(0) ? ed_.grid(0)->parentWidget() : ed_.panelArea();
    MarkerText1 = new platform::TextBox(parent);
    MarkerText1->setObjectName(QStringLiteral("MarkerText1"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.25);
    MarkerText1->setFont(font);
    MarkerText1->setFrame(false);
    QPalette palette = MarkerText1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Midlight));
    MarkerText1->setPalette(palette);
    MarkerText1->setFilterInsertedText(true);  // pasted text passes the column's key rules
    MarkerText1->setText(QStringLiteral("TEST 123"));
    MarkerText1->hide();
    MarkerText1->onChange = [this] { MarkerText1_Change(); };
    MarkerText1->onKeyDown = [this](int& code, int shift) { MarkerText1_KeyDown(code, shift); };
    MarkerText1->onKeyPress = [this](int& key) { MarkerText1_KeyPress(key); };
    MarkerText1->onValidate = [this](bool& cancel) { MarkerText1_Validate(cancel); };
    if (SidePanel* p = panel()) p->attachCellEditor(MarkerText1);
}

CellEditor::~CellEditor() = default;

platform::ubGrid* CellEditor::grid() const { return ed_.shownGrid(); }

SidePanel* CellEditor::panel() const { return dynamic_cast<SidePanel*>(&ed_.sidePanel()); }

ChannelRecord* CellEditor::recordOfRow(int gridRow) {
    const int band = ed_.currentBand();
    if (!ed_.profile().hasBand(band) || gridRow < 1 || gridRow > ed_.bandRows(band) ||
        !ed_.channelTable.contains(band, gridRow - 1))
        return nullptr;
    return &ed_.channelTable.at(band, gridRow - 1);
}

QString CellEditor::cell(int row, int col) const {
    const platform::ubGrid* g = grid();
    return g ? g->CellText(row, col) : QString();
}

void CellEditor::setCell(int row, int col, const QString& text) {
    if (platform::ubGrid* g = grid()) g->setCellText(row, col, text);
}

int CellEditor::mark(int row) const { return int(leadingNumber(cell(row, 1).toLatin1())); }

bool CellEditor::isGuardGridRow(int row) const { return ed_.isGuardRow(ed_.currentBand(), row - 1); }

void CellEditor::setEditorSize(int widthTwips, int heightTwips) {
    heightPx_ = shell::twipsToPixelsY(heightTwips);
    MarkerText1->resize(shell::twipsToPixelsX(widthTwips), heightPx_);
}

void CellEditor::hideEditor() {
    // The focus goes to the grid beneath, not on along the tab order.
    if (MarkerText1->hasFocus())
        if (platform::ubGrid* g = grid()) g->setFocus(Qt::OtherFocusReason);
    MarkerText1->hide();
}

void CellEditor::PlaceCellEditor(bool force) {
    ed_.scanBoxFocused = false;
    platform::ubGrid* g = grid();
    if (!g) return;
    const int c = g->CurrentCol();
    const int r = g->CurrentRow();
    const PlacedCell here{c, r, ed_.currentBand()};
    if (!force && lastPlacedCell.col != 0 && lastPlacedCell.row != 0 && here == lastPlacedCell) return;

    if (!isTypedColumn(c)) {
        hideEditor();
        lastPlacedCell = here;
        return;
    }
    MarkerText1->setMaxLength(cellEditorMaxLength(c));

    const double tppX = shell::TwipsPerPixelX();
    const double tppY = shell::TwipsPerPixelY();
    CellEditorPlacementInput input;
    input.gridLeftTwips = g->x() * tppX;
    input.gridTopTwips = g->y() * tppY;
    input.scrolledLeftTwips = g->horizontalScrollBar()->value() * tppX;
    input.twipsPerPixelX = tppX;
    input.twipsPerPixelY = tppY;
    input.topRow = g->TopRow();
    input.colWidth = [g](int col) { return g->ColWidth(col); };
    input.rowHeight = [g](int row) { return g->RowHeight(row); };
    const CellEditorPlacement place = placeOverCell(input, c, r);
    const int height = heightPx_ > 0 ? heightPx_ : MarkerText1->height();
    MarkerText1->setGeometry(roundEven(place.left / tppX), roundEven(place.top / tppY), roundEven(place.width / tppX),
                             height);

    // Loading the cell runs the Change handling; it leaves the download mark alone.
    placing_ = true;
    MarkerText1->setText(cell(r, c));
    placing_ = false;
    MarkerText1->setSelStart(int(MarkerText1->text().size()));

    if (rowInEditorView(g->TopRow(), r)) {
        MarkerText1->show();
        MarkerText1->raise();
        MarkerText1->setFocus(Qt::OtherFocusReason);
    } else {
        hideEditor();
    }
    lastPlacedCell = here;
}

// ---- Change ------------------------------------------------------------------------------

void CellEditor::MarkerText1_Change() {
    platform::ubGrid* g = grid();
    if (!g) return;
    const int c = g->CurrentCol();
    const int r = g->CurrentRow();
    // The frequency the row holds, to tell whether typing changed it.
    QString old;
    if (const ChannelRecord* rec = recordOfRow(r)) {
        if (c == 6) old = QString::fromLatin1(rec->rxFreq.bytes());
        if (c == 9) old = QString::fromLatin1(rec->txFreq.bytes());
    }
    if (isTypedColumn(c)) MarkerText1->setMaxLength(cellEditorMaxLength(c));
    SidePanel* p = panel();

    if (c == 4) {
        if (MarkerText1->text() != cell(r, 4)) {
            setCell(r, 4, MarkerText1->text());
            g->RepaintGrid();
        }
        if (p) p->Desc->setText(MarkerText1->text().left(9));
    }
    if (c == 3) scanChange(r);
    if (c == 6 || c == 8 || c == 9 || c == 11) {
        const QString trimmed = MarkerText1->text().trimmed();
        if (trimmed != MarkerText1->text()) MarkerText1->setText(trimmed);
    }
    if (c == 8 || c == 11) {
        const QString text = MarkerText1->text();
        if (!text.isEmpty() && !isCodeText(text)) {
            // A code text that is no code: the cell's accepted code comes back.
            MarkerText1->setText(cell(r, c));
            return;
        }
        codeChange(r, c, c - 1);
    }
    if (c == 6 || c == 9) freqChange(r, c, old);

    // On the guard band a marked guard row keeps channel 200 and both guard rows marked.
    const int guard = ed_.guardBand();
    if (guard >= 0 && ed_.currentBand() == guard) {
        const int rows = ed_.bandRows(guard);
        if (mark(rows - 1) == 1 || mark(rows) == 1)
            for (int row : {rows - 2, rows - 1, rows}) setCell(row, 1, QStringLiteral("1"));
    }
}

void CellEditor::scanChange(int r) {
    platform::ubGrid* g = grid();
    ChannelRecord* rec = recordOfRow(r);
    if (!rec) return;
    if (!isGuardGridRow(r)) {
        const QString text = MarkerText1->text();
        if (text.isEmpty()) {
            rec->scanBits = 0;
            MarkerText1->setText(QString::fromLatin1(GetScanStr(0)));
        } else if (text.trimmed() == QLatin1String("LOCK")) {
            rec->scanBits = 0;
        } else {
            // The lists named by the digits 1 to 5; anything else in the text
            // (what Delete leaves of "LOCK ", say) names none.
            rec->scanBits = ParseScanStr(text.toLatin1());
            MarkerText1->setText(QString::fromLatin1(GetScanStr(rec->scanBits)));
            const QString shown = MarkerText1->text();
            qsizetype caret = shown.size();
            while (caret > 0 && shown[caret - 1] == QLatin1Char('_')) --caret;
            MarkerText1->setSelStart(int(caret));
        }
    } else if (rec->scanBits != 0) {
        rec->scanBits = 0;
        MarkerText1->setText(QString::fromLatin1(GetScanStr(0)));
    }
    if (SidePanel* p = panel()) p->SetScans();
    if (MarkerText1->text().trimmed() != cell(r, 3).trimmed()) {
        setCell(r, 3, MarkerText1->text());
        g->RepaintGrid();
    }
}

void CellEditor::codeChange(int r, int codeCol, int toneCol) {
    platform::ubGrid* g = grid();
    const QString text = MarkerText1->text();
    if (text != cell(r, codeCol)) {
        setCell(r, codeCol, text);
        g->RepaintGrid();
    }
    SidePanel* p = panel();
    if (!p) return;
    const bool rx = codeCol == 8;
    (rx ? p->RDPL : p->TDPL)->setText(text);
    QString tone = cell(r, toneCol);
    tone.remove(QLatin1Char(' '));
    if (cell(r, codeCol) != QLatin1String("000") && tone.toUpper() != QLatin1String("OFF")) {
        QComboBox* tones = rx ? p->RCTC : p->TCTC;
        const int off = SidePanel::FindListIndex(tones, QStringLiteral("Off"));
        if (tones->currentIndex() != off) {
            tones->setCurrentIndex(off);  // runs its Click
            if (rx) p->RCTC_Click();
            else p->TCTC_Click();
        }
    }
}

void CellEditor::freqChange(int r, int c, const QString& old) {
    platform::ubGrid* g = grid();
    const QString text = MarkerText1->text();
    if (text != cell(r, c)) {
        setCell(r, c, text);
        g->RepaintGrid();
    }
    if (SidePanel* p = panel()) (c == 6 ? p->RFrq : p->TFrq)->setText(text);
    // The download mark follows whether the typed frequency differs from the
    // one the row holds; merely placing the editor leaves it alone.
    if (placing_) return;
    const bool differs = text.trimmed() != old.trimmed();
    if (differs && mark(r) == 0) {
        setCell(r, 1, QStringLiteral("1"));
        g->RepaintGrid();
    } else if (!differs && mark(r) != 0) {
        setCell(r, 1, QStringLiteral("0"));
        g->RepaintGrid();
    }
}

// ---- KeyDown -----------------------------------------------------------------------------

void CellEditor::MarkerText1_KeyDown(int& KeyCode, int) {
    platform::ubGrid* g = grid();
    if (!g) return;
    const int r = g->CurrentRow();
    int to = 0;
    if (KeyCode == platform::TextBox::kKeyDown && r < ed_.bandRows(ed_.currentBand())) to = r + 1;
    else if (KeyCode == platform::TextBox::kKeyUp && r > 1) to = r - 1;
    if (to == 0) return;
    // Leaving the row leaves the cell: a frequency or code the cell may not
    // keep holds the editor where it is, as any other way out of the cell does.
    const int c = g->CurrentCol();
    if ((c == 6 || c == 8 || c == 9 || c == 11) && MarkerText1->runValidate()) {
        KeyCode = 0;
        return;
    }
    g->setCurrentRow(to);
    KeyCode = 0;
}

// ---- KeyPress ----------------------------------------------------------------------------

void CellEditor::scanKeyPress(int r, int& key) {
    if (key == 8) {
        if (MarkerText1->text().trimmed() == QLatin1String("LOCK")) key = 0;
        return;
    }
    ChannelRecord* rec = recordOfRow(r);
    if (rec && key >= '1' && key <= '5') {
        const int bit = 1 << (key - '1');
        if (rec->scanBits & bit) {
            key = 0;
            return;
        }
        rec->scanBits = AddScanBit(rec->scanBits, key);
        // The editor now holds its five characters: the key itself adds none.
        MarkerText1->setText(QString::fromLatin1(GetScanStr(rec->scanBits)));
        return;
    }
    key = 0;
}

void CellEditor::MarkerText1_KeyPress(int& KeyAscii) {
    platform::ubGrid* g = grid();
    if (!g) return;
    const int c = g->CurrentCol();
    const int r = g->CurrentRow();
    if ((KeyAscii == 22 || KeyAscii == 3) && (c == 4 || c == 6 || c == 8 || c == 9 || c == 11)) return;
    if (isTypedColumn(c)) MarkerText1->setMaxLength(cellEditorMaxLength(c));
    if (c == 6 || c == 9) ed_.freqMirrorOn = true;
    SidePanel* p = panel();

    switch (c) {
    case 4:
        KeyAscii = SidePanel::descriptionKey(KeyAscii);
        break;
    case 3:
        scanKeyPress(r, KeyAscii);
        break;
    case 6:
    case 9:
        if (!p) break;
        KeyAscii = p->Check_Freq(KeyAscii, MarkerText1->text(), MarkerText1->SelStart() + 1, c == 6 ? 1 : 0);
        (c == 6 ? p->RFrq : p->TFrq)->setText(MarkerText1->text());
        break;
    case 8:
        if (isGuardGridRow(r)) {
            // The receive code of a guard row cannot be typed.
            hideEditor();
            KeyAscii = 0;
            break;
        }
        if (KeyAscii == 13 && p) p->RDPL_LostFocus();
        KeyAscii = SidePanel::codeKey(KeyAscii);
        break;
    case 11:
        ed_.txCodeTyped = true;
        if (KeyAscii == 13 && p) p->TDPL_LostFocus();
        KeyAscii = SidePanel::codeKey(KeyAscii);
        break;
    default:
        break;
    }
}

// ---- Validate ----------------------------------------------------------------------------

void CellEditor::MarkerText1_Validate(bool& Cancel) {
    platform::ubGrid* g = grid();
    SidePanel* p = panel();
    if (!g) return;
    const int c = g->CurrentCol();
    if (c == 8 || c == 11) {
        if (MarkerText1->text().isEmpty()) Cancel = true;
        return;
    }
    if (!p) return;
    if (c == 6) {
        if (p->RFrq->text() != MarkerText1->text()) p->RFrq->setText(MarkerText1->text());
        p->validateFreqFromCellEditor(true, Cancel);
    } else if (c == 9) {
        p->validateFreqFromCellEditor(false, Cancel);
    }
}

} // namespace pattern
