// The host of a pattern editor window's transfers with the radio.

#include "editors/pattern/window/EditorTransfer.h"

#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/LinesNotRead.h"
#include "editors/pattern/window/ChannelGrid.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/comport/ComPortMenuView.h"
#include "platform/grid/CellGrid.h"
#include "platform/serial/QtSerialControl.h"

#include <QDir>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>

namespace pattern {

EditorTransfer::EditorTransfer(PatternEditor& window)
    : window_(window), profile_(window.profile()), sheet_(window.sheet()) {}

EditorTransfer::~EditorTransfer() = default;

void EditorTransfer::startUp(std::unique_ptr<platform::SerialControl> port) {
    comm_ = port ? std::move(port) : std::make_unique<platform::QtSerialControl>();
    comMenu_.storePosition = [this](int position) {
        sheet_.portRecord.portMenuIndex = static_cast<qint16>(position);
        DefaultsFile::writeRecord1(profile_, defaultsPath(), sheet_.portRecord);
    };
    comMenu_.changed = [this] { rebuildComPortMenu(); };
    if (QMenu* menu = window_.controls().comPortMenu)
        QObject::connect(menu, &QMenu::aboutToShow, &window_, [this] { listPorts(); });
}

void EditorTransfer::listPorts() {
    if (portsListed_) return;
    portsListed_ = true;
    comMenu_.listPorts(*comm_);
    comMenu_.click(sheet_.portRecord.portMenuIndex);
    comMenu_.selectComPort(sheet_.portRecord.portMenuIndex);
    comm_->setSettings(QStringLiteral("9600,N,8,1"));
}

// ---- the Com Port menu ---------------------------------------------------------

void EditorTransfer::rebuildComPortMenu() {
    const EditorControls& controls = window_.controls();
    platform::showComPortMenu(comMenu_, controls.comPortMenu, controls.comPortPlaceholder, comItems_, [this](int i) {
        if (!running_) comMenu_.click(i);
        rebuildComPortMenu(); // the tick is the menu model's, not the action's own
    });
}

QString EditorTransfer::defaultsPath() const { return QDir::current().filePath(profile_.defaultsFileName); }

// ---- the window's state ----------------------------------------------------------

int EditorTransfer::currentBand() const { return sheet_.band; }
void EditorTransfer::setCurrentBand(int band) { sheet_.band = band; }
int EditorTransfer::bandRows(int band) const { return window_.bandRows(band); }
int EditorTransfer::currentRow() const { return sheet_.row; }
void EditorTransfer::setCurrentRow(int row) { sheet_.row = row; }

// ---- transfers -------------------------------------------------------------------------

void EditorTransfer::setBusy(bool busy) {
    running_ = busy;
    window_.menuBar()->setEnabled(!busy);
    window_.toolbar()->setEnabled(!busy);
    window_.centralWidget()->setEnabled(!busy);
}

TransferStyle EditorTransfer::shownBandTransfer() const {
    TransferStyle style = profile_.transfer;
    if (profile_.hasBand(sheet_.band)) {
        const BandProfile& band = profile_.band(sheet_.band);
        if (!band.downloadPrompt.isEmpty()) style.downloadPrompt = band.downloadPrompt;
        if (!band.uploadPrompt.isEmpty()) style.uploadPrompt = band.uploadPrompt;
    }
    return style;
}

void EditorTransfer::downloadToRadio() {
    if (running_) return;
    setBusy(true);
    pattern::downloadToRadio(*comm_, *this, comPortMenu().portNumber(), shownBandTransfer());
    setBusy(false);
    window_.channelGrid().returnToShownRow();
}

void EditorTransfer::uploadFromRadio() {
    if (running_) return;
    // As for a file: the radio's channels may fill another band.
    window_.channelGrid().storeEditedShownRow();
    setBusy(true);
    uploadStoredRows_ = false;
    // The radio's lines are held until they end, then read into the band the
    // reader chooses for them (bandOfLines): the band their values choose
    // unless their rows tell another.  The band in force as the upload starts
    // decides where the lines read whole into two bands (bands they fit
    // alike, or the band their values choose and another band whose every
    // row they name), and takes lines whose values no band's limits hold
    // where they fit it.
    LineReaderHooks hooks = window_.channelGrid().lineReaderHooks();
    hooks.afterLine = [this, shown = std::move(hooks.afterLine)](const LineRead& read) {
        if (read.result == LineReadResult::Stored) uploadStoredRows_ = true;
        shown(read);
    };
    uploadReader_.emplace(profile_, sheet_.table, std::move(hooks), sheet_.editorState, sheet_.band);
    pattern::uploadFromRadio(*comm_, *this, comPortMenu().portNumber(), shownBandTransfer());
    setBusy(false);
    const LinesNotRead notRead = uploadReader_ ? uploadReader_->notRead() : LinesNotRead{};
    uploadReader_.reset();
    if (notRead.any()) {
        const QString label = profile_.hasBand(notRead.band) ? profile_.band(notRead.band).label : QString();
        showMessage(linesNotReadMessage(notRead, LineSource::Radio, label));
    }
    if (uploadStoredRows_) {
        // What came from the radio is not in any file yet, and each received
        // row's transmit side follows its receive side only where they match.
        sheet_.dataSaved = false;
        for (int b = 0; b < profile_.bandCount(); ++b) sheet_.table.updateTxFollowsRxRows(b, window_.bandRows(b));
    }
    window_.channelGrid().repaintGrid();
    window_.channelGrid().returnToShownRow();
}

void EditorTransfer::commitShownRow() {
    if (platform::CellGrid* g = window_.shownGrid()) {
        sheet_.row = g->currentRow() - 1;
        window_.channelGrid().storeShownRow();
    }
}

void EditorTransfer::commitFirstRow() { window_.channelGrid().commitFirstRow(); }

std::optional<bool> EditorTransfer::downloadMark(int rowIndex) {
    if (!profile_.hasBand(sheet_.band)) return std::nullopt;
    return sheet_.marked(sheet_.band, rowIndex);
}

std::optional<QByteArray> EditorTransfer::channelLine(int rowIndex) {
    const QByteArray line = window_.channelGrid().writeChannelLine(sheet_.band, rowIndex, LineTarget::Radio);
    if (line.isEmpty()) return std::nullopt;
    return line;
}

void EditorTransfer::storeReceivedLine(const QByteArray& line) {
    if (uploadReader_) uploadReader_->read(line);
}

bool EditorTransfer::endOfLines() {
    if (!uploadReader_) return false;
    uploadReader_->finish();
    return uploadReader_->lastRowRead();
}

QByteArray EditorTransfer::radioTypeCommand() {
    return profile_.hasBand(sheet_.band) ? profile_.band(sheet_.band).radioTypeCommand : QByteArray();
}

void EditorTransfer::showProgress(int maximum) {
    if (!window_.progressBar()) return;
    window_.progressBar()->setRange(0, qMax(maximum, 1));
    window_.progressBar()->setValue(0);
    window_.progressBar()->show();
}

void EditorTransfer::stepProgress() {
    if (window_.progressBar() && window_.progressBar()->value() < window_.progressBar()->maximum())
        window_.progressBar()->setValue(window_.progressBar()->value() + 1);
}

void EditorTransfer::hideProgress() {
    if (window_.progressBar()) window_.progressBar()->hide();
}

} // namespace pattern
