// The pattern editor window: construction, start-up and the band switch.
// Its parts by role are built here and live in their own files.

#include "editors/pattern/window/PatternEditor.h"

#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/window/ChannelGrid.h"
#include "editors/pattern/window/EditorCommands.h"
#include "editors/pattern/window/EditorTransfer.h"
#include "platform/AppInfo.h"
#include "platform/PlainText.h"
#include "platform/grid/CellGrid.h"
#include "platform/textbox/UncheckedEdit.h"
#include "shell/ScreenMetrics.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <map>

namespace pattern {

namespace {

using shell::px;
using shell::py;

} // namespace

PatternEditor::PatternEditor(const EditorDefinition& editor, EditorPartsFactory parts, QWidget* parent)
    : QMainWindow(parent), profile_(*editor.profile), hooks_(editor.hooks), sheet_(profile_),
      partsFactory_(std::move(parts)), channelGrid_(std::make_unique<ChannelGrid>(*this)),
      commands_(std::make_unique<EditorCommands>(*this)), transfer_(std::make_unique<EditorTransfer>(*this)) {
    if (hooks_.newState) sheet_.editorState = hooks_.newState();
    setObjectName(profile_.windowName.isEmpty() ? QStringLiteral("PatternEditor") : profile_.windowName);
    setWindowTitle(profile_.designCaption);
    controls_ = buildEditorControls(*this);
    buildEditorMenus(*this, controls_);
    startUp();
    const WindowDesign& d = profile_.design;
    if (d.extraWidthTwips != 0 || d.extraHeightTwips != 0) {
        QWidget* client = centralWidget();
        client->setMinimumSize(client->minimumSize() + QSize(px(d.extraWidthTwips), py(d.extraHeightTwips)));
        adjustSize();
    }
}

PatternEditor::~PatternEditor() = default;

// ---- controls ----------------------------------------------------------------------

QAction* PatternEditor::action(const QString& name) const { return findChild<QAction*>(name); }

platform::CellGrid* PatternEditor::grid(int band) {
    if (band < 0 || band >= int(controls_.grids.size())) return nullptr;
    if (!controls_.grids[band]) buildBandGrid(band);
    return controls_.grids[band];
}

platform::CellGrid* PatternEditor::shownGrid() { return grid(sheet_.band); }

platform::CellGrid* PatternEditor::builtGrid(int band) const {
    return band >= 0 && band < int(controls_.grids.size()) ? controls_.grids[band] : nullptr;
}

// A band's grid built after the first: where the first one lies, hidden,
// next after the grid of the band before it in the stacking and focus order
// (as though they had been built together, so under the in-place editor),
// and showing the band's records.
void PatternEditor::buildBandGrid(int band) {
    platform::CellGrid* first = controls_.grids[0];
    platform::CellGrid* g = makeBandGrid(*this, first->parentWidget(), band);
    g->setGeometry(first->geometry());
    setUpBandGrid(profile_, g, band);
    int before = band - 1;
    while (!controls_.grids[before]) --before;
    const QObjectList& siblings = first->parentWidget()->children();
    QWidget* above = nullptr;
    for (qsizetype i = siblings.indexOf(controls_.grids[before]) + 1; i < siblings.size() && !above; ++i)
        if (siblings[i] != g) above = qobject_cast<QWidget*>(siblings[i]);
    if (above)
        g->stackUnder(above);
    else
        g->raise();
    QWidget::setTabOrder(controls_.grids[before], g);
    controls_.grids[band] = g;
    channelGrid_->showBandRecords(band);
}

QRadioButton* PatternEditor::bandOption(int band) const {
    return band >= 0 && band < int(controls_.bandOptions.size()) ? controls_.bandOptions[band] : nullptr;
}

int PatternEditor::bandRows(int band) const { return profile_.hasBand(band) ? profile_.bands[band].rows : 0; }

bool PatternEditor::busy() const { return transfer_->running(); }

// ---- start-up ------------------------------------------------------------------------

void PatternEditor::startUp() {
    // 1-2. Caption with the program's version; the sheet holds the profile's values.
    setWindowTitle(platform::captionWithVersion(profile_.designCaption));
    sheet_.bulkLoading = true;
    // 3.
    buildToolbarButtons(*this, controls_.toolbar);
    // 4. The grids.
    setUpGrids(*this, controls_);
    // 5-6. Side panel lists, then the in-place editor.
    sidePanel_ = partsFactory_.sidePanel ? partsFactory_.sidePanel(*this) : makeQuietSidePanel();
    cellEditor_ = partsFactory_.cellEditor ? partsFactory_.cellEditor(*this) : makeQuietCellEditor();
    sidePanel_->startUpLists();
    // 7-8. The defaults file: read, or rebuilt when missing, unreadable or short.
    sheet_.row = 0;
    const QString defaultsPath = QDir::current().filePath(profile_.defaultsFileName);
    const std::vector<ChannelRecord> defaults = DefaultsFile::loadOrCreate(profile_, defaultsPath);
    for (int b = 0; b < profile_.bandCount() && b < int(defaults.size()); ++b) sheet_.table.at(b, 0) = defaults[b];
    // 9.
    sheet_.band = 0;
    sheet_.portRecord = sheet_.table.at(0, 0);
    sheet_.portRecord.flags = 0;
    // 10, 14. The port control; its ports are listed, its stored position
    // clicked and selected and its settings made after the first paint, or
    // when anything asks for them before (EditorTransfer::listPorts).
    transfer_->startUp(partsFactory_.serialPort ? partsFactory_.serialPort() : nullptr);
    // 12. Every row of every band from the band's default channel (a band
    // whose grid is built later shows its rows then).
    for (int b = 0; b < profile_.bandCount(); ++b) {
        sheet_.band = b;
        const ChannelRecord def = sheet_.table.at(b, 0);
        for (int r = 0; r < bandRows(b); ++r) {
            sheet_.row = r;
            ChannelRecord& rec = sheet_.table.at(b, r);
            copyChannelSettings(rec, def);
            // A band without tones and codes starts Off and without a code,
            // whatever its default record holds.
            if (!profile_.band(b).carriesTones) {
                rec.rxTone = rec.txTone = ToneList::kOff;
                rec.rxCode = rec.txCode = 0;
            }
            // A guard line that carries no scan field can hold no scan lists.
            if (isGuardRow(b, r) && !profile_.lineRules.guardLineKeepsScan) rec.scanBits = 0;
            rec.description.assign(QByteArray("CHAN ") + QByteArray::number(r + 1));
            rec.flags = 0;
            channelGrid_->showRecordInRow(0);
            sheet_.table.updateTxFollowsRx(b, r);
        }
    }
    // 13.
    sheet_.band = 0;
    sheet_.row = 0;
    sidePanel_->startUpRow();
    // 15.
    sidePanel_->startUpTabOrder();
    // 16.
    sheet_.dataSaved = true;
    sheet_.bulkLoading = false;
    // 17. The first band is shown.
    if (!controls_.bandOptions.empty()) {
        if (controls_.bandOptions[0]->isChecked())
            bandClick(0);
        else
            controls_.bandOptions[0]->setChecked(true);
    }
    // 18. Every grid lies where the first one does (one built later too).
    for (platform::CellGrid* g : controls_.grids)
        if (g) g->setGeometry(controls_.grids[0]->geometry());
    // 19. The in-place editor: one row high, as wide as column 6.
    const platform::CellGrid* first = controls_.grids.empty() ? nullptr : controls_.grids[0];
    if (first) {
        const int height = int(std::lround(first->cellHeight(6) * shell::twipsPerPixelY()));
        const int width = int(std::lround(first->cellWidth(6) * shell::twipsPerPixelX()));
        cellEditor_->setEditorSize(width, height);
    }
    // 20.
    showBandGrid();
    if (hooks_.afterStartUp) hooks_.afterStartUp(*this);
}

// ---- bands ----------------------------------------------------------------------------

QString PatternEditor::captionHead() const {
    const QString title = windowTitle();
    const int bracket = title.indexOf(QLatin1Char(']'));
    return bracket < 0 ? title : title.left(bracket + 1);
}

void PatternEditor::showFileInCaption(const QString& bareName) {
    if (bareName.isEmpty())
        setWindowTitle(captionHead());
    else
        setWindowTitle(captionHead() + QStringLiteral("  -  ") + platform::plainCaptionText(bareName));
}

void PatternEditor::bandClick(int band) {
    if (!profile_.hasBand(band)) return;
    // The band on show keeps an edit its check refuses, and its option stays chosen.
    if (!platform::checkUncheckedEdit(this)) {
        if (QRadioButton* shown = bandOption(sheet_.band)) {
            const QSignalBlocker quiet(shown);
            shown->setChecked(true);
        }
        return;
    }
    // An edit still on the row being left reaches its record before its band goes.
    channelGrid_->storeEditedShownRow();
    sheet_.band = band;
    sheet_.row = 0;
    const QString name = sheet_.bandFileName.value(band);
    showFileInCaption(name);
    platform::CellGrid* g = grid(band);
    // Channel 1 is already the row being edited: the cursor moving there
    // leaves no row of this band, and none of its rules may act on the row
    // the cursor stood on (with channel 1 as its record).
    channelGrid_->placeCursorOnChannel1(g);
    if (partsReady()) sidePanel_->showTonesAndCodes(profile_.band(band).carriesTones);
    showBandGrid();
    if (!profile_.band(band).carriesTones) g->repaintGrid();
    if (partsReady()) cellEditor_->hideEditor();
    const bool upload = profile_.band(band).uploadAllowed;
    for (const char* name : {"mnuUpload", "tb_up"})
        if (QAction* a = action(QLatin1String(name))) a->setEnabled(upload);
    if (partsReady()) sidePanel_->showCodeFields(profile_.band(band).showsCodeFields);
    if (hooks_.bandSwitched) hooks_.bandSwitched(*this, band);
}

void PatternEditor::showBandGrid() {
    if (!profile_.hasBand(sheet_.band)) return;
    if (partsReady()) {
        const BandProfile& band = profile_.bands[sheet_.band];
        sidePanel_->setFreqBoxes(band.boxMaxLength, band.freqBoxWidthTwips > 0 ? band.freqBoxWidthTwips
                                                                               : profile_.design.freqBoxWidthTwips);
    }
    platform::CellGrid* shown = grid(sheet_.band);
    for (platform::CellGrid* g : controls_.grids)
        if (g) g->setVisible(g == shown);
    shown->setCurrentRow(1);
    if (partsReady()) sidePanel_->showRow();
}

// ---- the first paint -----------------------------------------------------------------

// The start-up's last step waits for the window's first paint: the ports are
// probed right after it (EditorTransfer::listPorts).
bool PatternEditor::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, [this] { transfer_->listPorts(); });
    }
    return QMainWindow::event(event);
}

// ---- closing -----------------------------------------------------------------------

void PatternEditor::closeEvent(QCloseEvent* event) {
    // The close box is a command like the others: the focused box is
    // validated first, and on Cancel the window stays open.
    if (busy() || (!unloading_ && !commands_->mayRunCommand())) {
        event->ignore();
        return;
    }
    if (!unloading_) channelGrid_->storeEditedShownRow();
    if (!unloading_ && commands_->confirmUnsaved()) {
        event->ignore();
        return;
    }
    unloading_ = true;
    event->accept();
    // Closing the editor unloads every window of the program.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
}

// ---- opening an editor --------------------------------------------------------------

void showEditorWindow(const EditorDefinition& editor) {
    // One window per editor: the start-up switch brings the open one back.
    static std::map<const EditorProfile*, QPointer<PatternEditor>> windows;
    QPointer<PatternEditor>& window = windows[editor.profile];
    if (!window) {
        window = new PatternEditor(editor);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->setVisible(true);
}

} // namespace pattern
