// The commands of the pattern editor window: channel files, text export,
// printout, transfers with the radio, help, model switching and closing.

#include "editors/pattern/window/PatternEditor.h"

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/TextExport.h"
#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "platform/grid/ubGrid.h"
#include "platform/textbox/TextBox.h"
#include "shell/AboutBox.h"
#include "shell/RadioType.h"

#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolBar>

namespace pattern {

namespace {

// The name without its folder: the text after the last "\" (or "/").
QString bareName(const QString& path) {
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

} // namespace

// ---- the shared file dialog ----------------------------------------------------------

void PatternEditor::prepareFileDialog(const QString& filter, const QString& title) {
    ComDiag.Filter = filter;
    const int point = ComDiag.FileName.indexOf(QLatin1Char('.'));
    if (point >= 0) ComDiag.FileName = ComDiag.FileName.left(point);
    ComDiag.DialogTitle = title;
}

// ---- channel files -----------------------------------------------------------------

QString PatternEditor::shownBandFilter(const QString& editorFilter) const {
    if (profile_.hasBand(sheet.band) && !profile_.band(sheet.band).fileFilter.isEmpty())
        return profile_.band(sheet.band).fileFilter;
    return editorFilter;
}

void PatternEditor::SaveChannelFile() {
    if (platform::ubGrid* g = shownGrid()) sheet.row = g->CurrentRow() - 1;
    StoreGridRow();
    prepareFileDialog(shownBandFilter(profile_.saveFilter), QStringLiteral("Enter filename to save data as"));
    if (profile_.fileDialogsCancelError) ComDiag.CancelError = true;
    if (!ComDiag.ShowSave() || ComDiag.FileName.isEmpty()) return;
    if (!ChannelFile::write(ComDiag.FileName, profile_, sheet.table, sheet.band)) return;
    const QString bare = bareName(ComDiag.FileName);
    for (int b = 0; b < int(options_.size()); ++b) {
        if (options_[b]->isChecked()) {
            sheet.bandFileName[b] = bare;
            break;
        }
    }
    setCaptionWithFile(bare);
    sheet.dataSaved = true;
}

void PatternEditor::returnToShownRow() {
    const platform::ubGrid* g = shownGrid();
    if (!g || !sidePanel_) return;
    sheet.row = g->CurrentRow() - 1;
    // The grid already shows the row as stored: the boxes take it without
    // writing their own forms back into its cells.
    sheet.freqMirrorOn = false;
    sidePanel_->showStoredChannel();
    sheet.freqMirrorOn = true;
}

void PatternEditor::OpenChannelFile() {
    // The file may fill another band: an edit on the shown row is stored
    // first, so that it reaches its record before its band is left.
    storeEditedShownRow();
    prepareFileDialog(shownBandFilter(profile_.openFilter), QStringLiteral("Enter filename to open"));
    if (profile_.fileDialogsCancelError) ComDiag.CancelError = true;
    if (!ComDiag.ShowOpen()) return;
    if (!ComDiag.FileName.isEmpty()) {
        sheet.pendingFileName = bareName(ComDiag.FileName);
        const std::optional<QList<QByteArray>> lines = ChannelFile::readLines(ComDiag.FileName);
        if (!lines) return;
        if (hooks_.beforeFileRead) hooks_.beforeFileRead(*this, *lines);
        const int remembered = sheet.band;
        sheet.band = -1;
        sheet.bulkLoading = true;
        for (const QByteArray& line : *lines) ConvBuf(line);
        sheet.bulkLoading = false;
        if (sheet.band == -1) sheet.band = remembered;
        setCaptionWithFile(sheet.pendingFileName);
    }
    for (int b = 0; b < profile_.bandCount(); ++b) sheet.table.updateTxFollowsRxRows(b, bandRows(b));
    RepaintGrid();
    returnToShownRow();
}

// ---- text export and printout ------------------------------------------------------

std::vector<RowCells> PatternEditor::shownRowCells() const {
    std::vector<RowCells> rows;
    if (!shownGrid()) return rows;
    for (int r = 1; r <= bandRows(sheet.band); ++r) {
        const RowTexts texts = shownRowTexts(r);
        RowCells cells;  // columns 2 to 11: the download mark is in neither
        for (int c = kColChannel; c <= kColumns; ++c) cells[c - kColChannel] = texts[c - 1].toLatin1();
        rows.push_back(cells);
    }
    return rows;
}

void PatternEditor::PrintToTextFile() {
    prepareFileDialog(profile_.exportFilter, QStringLiteral("Enter filename to save data as text"));
    ComDiag.CancelError = true;
    if (!ComDiag.ShowSave() || ComDiag.FileName.isEmpty()) return;
    TextExportFile::write(ComDiag.FileName, shownRowCells());
}

void PatternEditor::PrintChannelList() {
    platform::Printer& printer = *platform::services().printer;
    ComDiag.CancelError = true;
    if (!ComDiag.ShowPrinter()) {
        printer.endDoc();
        return;
    }
    ChannelListPrintout::print(printer, shownRowCells());
    printer.endDoc();
}

// ---- transfers -------------------------------------------------------------------------

void PatternEditor::setBusy(bool busy) {
    transferRunning_ = busy;
    menuBar()->setEnabled(!busy);
    toolbar_->setEnabled(!busy);
    centralWidget()->setEnabled(!busy);
}

TransferStyle PatternEditor::shownBandTransfer() const {
    TransferStyle style = profile_.transfer;
    if (profile_.hasBand(sheet.band)) {
        const BandProfile& band = profile_.band(sheet.band);
        if (!band.downloadPrompt.isEmpty()) style.downloadPrompt = band.downloadPrompt;
        if (!band.uploadPrompt.isEmpty()) style.uploadPrompt = band.uploadPrompt;
    }
    return style;
}

void PatternEditor::DownloadToRadio() {
    if (busy()) return;
    setBusy(true);
    pattern::DownloadToRadio(*comm_, *this, comMenu_.portNumber(), shownBandTransfer());
    setBusy(false);
    returnToShownRow();
}

void PatternEditor::UploadFromRadio() {
    if (busy()) return;
    // As for a file: the radio's channels may fill another band.
    storeEditedShownRow();
    setBusy(true);
    uploadStoredRows_ = false;
    pattern::UploadFromRadio(*comm_, *this, comMenu_.portNumber(), shownBandTransfer());
    setBusy(false);
    if (uploadStoredRows_) {
        // What came from the radio is not in any file yet, and each received
        // row's transmit side follows its receive side only where they match.
        sheet.dataSaved = false;
        for (int b = 0; b < profile_.bandCount(); ++b) sheet.table.updateTxFollowsRxRows(b, bandRows(b));
    }
    RepaintGrid();
    returnToShownRow();
}

void PatternEditor::commitShownRow() {
    if (platform::ubGrid* g = shownGrid()) {
        sheet.row = g->CurrentRow() - 1;
        StoreGridRow();
    }
}

void PatternEditor::commitFirstRow() {
    // Grid row 1 is committed as channel 1, cell by cell: its own link decides
    // whether its receive code goes to its transmit side, whichever row the
    // grid's cursor is on.
    for (int c = 1; c <= kColumns; ++c) {
        sheet.row = 0;
        LeaveCell(1, c);
    }
}

std::optional<bool> PatternEditor::downloadMark(int rowIndex) {
    const platform::ubGrid* g = shownGrid();
    if (!g) return std::nullopt;
    bool isNumber = false;
    const double mark = g->CellText(rowIndex + 1, 1).trimmed().toDouble(&isNumber);
    if (!isNumber) return std::nullopt;
    return mark == 1;
}

std::optional<QByteArray> PatternEditor::channelLine(int rowIndex) {
    sheet.row = rowIndex;
    if (!sheet.hasCurrentRecord()) return std::nullopt;
    return MakeBuf(1);
}

void PatternEditor::storeReceivedLine(const QByteArray& line) {
    if (readChannelLine(line)) uploadStoredRows_ = true;
}

QByteArray PatternEditor::radioTypeCommand() {
    return profile_.hasBand(sheet.band) ? profile_.band(sheet.band).radioTypeCommand : QByteArray();
}

void PatternEditor::showProgress(int maximum) {
    if (!progressBar_) return;
    progressBar_->setRange(0, qMax(maximum, 1));
    progressBar_->setValue(0);
    progressBar_->show();
}

void PatternEditor::stepProgress() {
    if (progressBar_ && progressBar_->value() < progressBar_->maximum())
        progressBar_->setValue(progressBar_->value() + 1);
}

void PatternEditor::hideProgress() {
    if (progressBar_) progressBar_->hide();
}

// ---- help, About and the maker's site -------------------------------------------------

void PatternEditor::openHelpFile() {
    if (platform::services().shell->open(platform::programFile(profile_.helpFile)) < 32)
        platform::services().messages->showOk(QStringLiteral("Unable to start help file."));
}

void PatternEditor::openManual() {
    if (platform::services().shell->open(platform::programFile(profile_.manualFile)) < 32)
        platform::services().messages->showOk(QStringLiteral("Unable to shell Acrobat Reader. "));
}

void PatternEditor::openWebSite() { platform::services().shell->open(shell::makerWebAddress()); }

void PatternEditor::showAbout() { shell::showAboutBox(this); }

bool PatternEditor::mayRunCommand() {
    if (busy()) return false;
    // Menu items and toolbar buttons take no focus, so the focused box has not
    // been validated yet: a command that reads the boxes runs its Validate
    // first, as the focus leaving it would.  On Cancel the command does not
    // run and the focus stays in the box.
    auto* box = dynamic_cast<platform::TextBox*>(focusWidget());
    return !(box && box->isVisible() && box->runValidate());
}

void PatternEditor::toolbarButtonClick(const QString& key) {
    if (key == QLatin1String("help")) {
        if (!busy()) openHelpFile();
        return;
    }
    if (!mayRunCommand()) return;
    if (key == QLatin1String("save")) SaveChannelFile();
    else if (key == QLatin1String("open")) OpenChannelFile();
    else if (key == QLatin1String("up")) UploadFromRadio();
    else if (key == QLatin1String("down")) DownloadToRadio();
    else if (key == QLatin1String("print")) PrintChannelList();
    else if (key == QLatin1String("copy")) SetChannelsToDefault();
    else if (hooks_.toolbarCommand) hooks_.toolbarCommand(*this, key);
}

// ---- model switching and closing ----------------------------------------------------

void PatternEditor::selectRadio(const QString& value) {
    if (busy() || value == profile_.settingValue) return;
    // Unsaved edits are never given up without the question: No switches,
    // Yes saves and stays, Cancel stays.  An edit on the shown row counts.
    storeEditedShownRow();
    if (ConfirmUnsaved()) return;
    // Without the new model recorded the launcher would bring this editor back:
    // the window stays as it is.
    if (!shell::SaveRadioTypeSetting(value)) return;
    sheet.dataSaved = true;
    shell::StartLauncher();
    close();
}

bool PatternEditor::ConfirmUnsaved() {
    if (sheet.dataSaved) return false;
    const platform::Answer answer = platform::services().messages->askYesNoCancel(
        QStringLiteral("The Current Data is not saved.\r           Save changes?"));
    if (answer == platform::Answer::No) return false;
    if (answer == platform::Answer::Yes) SaveChannelFile();
    return true;
}

void PatternEditor::mnuExit_Click() {
    storeEditedShownRow();
    if (ConfirmUnsaved()) return;
    close();
}

} // namespace pattern
