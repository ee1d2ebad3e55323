// The commands of the pattern editor window: channel files, text export,
// printout, transfers with the radio, help, model switching and closing.

#include "editors/pattern/window/EditorCommands.h"

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/LinesNotRead.h"
#include "editors/pattern/data/TextExport.h"
#include "editors/pattern/window/ChannelGrid.h"
#include "editors/pattern/window/EditorTransfer.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/AppInfo.h"
#include "platform/FileMessages.h"
#include "platform/Services.h"
#include "platform/grid/CellGrid.h"
#include "platform/textbox/UncheckedEdit.h"
#include "shell/AboutBox.h"
#include "shell/RadioType.h"

#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolBar>

namespace pattern {

EditorCommands::EditorCommands(PatternEditor& window)
    : window_(window), profile_(window.profile()), sheet_(window.sheet()) {}

namespace {

// The name without its folder: the text after the last "\" (or "/").
QString bareName(const QString& path) {
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

} // namespace

// ---- the shared file dialog ----------------------------------------------------------

void EditorCommands::prepareFileDialog(const QString& filter, const QString& title) {
    fileDialog_.filter = filter;
    const int point = fileDialog_.fileName.indexOf(QLatin1Char('.'));
    if (point >= 0) fileDialog_.fileName = fileDialog_.fileName.left(point);
    fileDialog_.dialogTitle = title;
}

// ---- channel files -----------------------------------------------------------------

QString EditorCommands::shownBandFilter(const QString& editorFilter) const {
    if (profile_.hasBand(sheet_.band) && !profile_.band(sheet_.band).fileFilter.isEmpty())
        return profile_.band(sheet_.band).fileFilter;
    return editorFilter;
}

void EditorCommands::saveChannelFile() {
    if (platform::CellGrid* g = window_.shownGrid()) sheet_.row = g->currentRow() - 1;
    window_.channelGrid().storeShownRow();
    prepareFileDialog(shownBandFilter(profile_.saveFilter), QStringLiteral("Enter filename to save data as"));
    if (profile_.fileDialogsCancelError) fileDialog_.cancelError = true;
    if (!fileDialog_.showSave() || fileDialog_.fileName.isEmpty()) return;
    const platform::WriteResult written = ChannelFile::write(fileDialog_.fileName, profile_, sheet_.table, sheet_.band);
    if (!written) {
        platform::showFileNotSaved(fileDialog_.fileName, written.cause);
        return;
    }
    const QString bare = bareName(fileDialog_.fileName);
    for (int b = 0; b < profile_.bandCount(); ++b) {
        if (window_.bandOption(b)->isChecked()) {
            sheet_.bandFileName[b] = bare;
            break;
        }
    }
    window_.showFileInCaption(bare);
    sheet_.dataSaved = true;
}

void EditorCommands::openChannelFile() {
    // The file may fill another band: an edit on the shown row is stored
    // first, so that it reaches its record before its band is left.
    window_.channelGrid().storeEditedShownRow();
    prepareFileDialog(shownBandFilter(profile_.openFilter), QStringLiteral("Enter filename to open"));
    if (profile_.fileDialogsCancelError) fileDialog_.cancelError = true;
    if (!fileDialog_.showOpen()) return;
    if (!fileDialog_.fileName.isEmpty()) {
        sheet_.pendingFileName = bareName(fileDialog_.fileName);
        const std::optional<QList<QByteArray>> lines = ChannelFile::readLines(fileDialog_.fileName);
        if (!lines) {
            platform::showFileNotOpened(fileDialog_.fileName);
            return;
        }
        if (window_.hooks().beforeFileRead) window_.hooks().beforeFileRead(window_, *lines);
        const int remembered = sheet_.band;
        sheet_.band = -1;
        sheet_.bulkLoading = true;
        const ChannelFile::FileRead read = ChannelFile::readInto(
            profile_, *lines, sheet_.table, window_.channelGrid().lineReaderHooks(), sheet_.editorState, remembered);
        sheet_.bulkLoading = false;
        if (sheet_.band == -1) sheet_.band = remembered;
        window_.showFileInCaption(sheet_.pendingFileName);
        if (read.notRead.any()) {
            const int counted = read.notRead.band;
            const QString label = profile_.hasBand(counted) ? profile_.band(counted).label : QString();
            platform::services().messages->showOk(linesNotReadMessage(read.notRead, LineSource::File, label));
        }
    }
    for (int b = 0; b < profile_.bandCount(); ++b) sheet_.table.updateTxFollowsRxRows(b, window_.bandRows(b));
    window_.channelGrid().repaintGrid();
    window_.channelGrid().returnToShownRow();
}

// ---- text export and printout ------------------------------------------------------

void EditorCommands::printToTextFile() {
    prepareFileDialog(profile_.exportFilter, QStringLiteral("Enter filename to save data as text"));
    fileDialog_.cancelError = true;
    if (!fileDialog_.showSave() || fileDialog_.fileName.isEmpty()) return;
    const platform::WriteResult written =
        TextExportFile::write(fileDialog_.fileName, window_.channelGrid().shownRowCells());
    if (!written) platform::showFileNotSaved(fileDialog_.fileName, written.cause);
}

void EditorCommands::printChannelList() {
    platform::Printer& printer = *platform::services().printer;
    fileDialog_.cancelError = true;
    if (!fileDialog_.showPrinter()) {
        printer.endDoc();
        return;
    }
    ChannelListPrintout::print(printer, window_.channelGrid().shownRowCells());
    printer.endDoc();
}

// ---- transfers -------------------------------------------------------------------------

void EditorCommands::downloadToRadio() { window_.transfer().downloadToRadio(); }

void EditorCommands::uploadFromRadio() { window_.transfer().uploadFromRadio(); }

// ---- help, About and the maker's site -------------------------------------------------

void EditorCommands::openHelpFile() {
    if (platform::services().shell->open(platform::programFile(profile_.helpFile)) < 32)
        platform::services().messages->showOk(QStringLiteral("Unable to start help file."));
}

void EditorCommands::openManual() {
    if (platform::services().shell->open(platform::programFile(profile_.manualFile)) < 32)
        platform::services().messages->showOk(QStringLiteral("Unable to shell Acrobat Reader. "));
}

void EditorCommands::openWebSite() { platform::services().shell->open(shell::makerWebAddress()); }

void EditorCommands::showAbout() { shell::showAboutBox(&window_); }

bool EditorCommands::mayRunCommand() {
    if (window_.busy()) return false;
    // Menu items and toolbar buttons take no focus, and the menu bar may hold
    // it while an edit waits for its check: a command that reads the boxes
    // runs the check of the box holding the window's unchecked edit first,
    // wherever the focus is.  On Cancel the command does not run and the
    // focus is in the box.
    return platform::checkUncheckedEdit(&window_);
}

void EditorCommands::toolbarButtonClick(const QString& key) {
    if (key == QLatin1String("help")) {
        if (!window_.busy()) openHelpFile();
        return;
    }
    if (!mayRunCommand()) return;
    if (key == QLatin1String("save"))
        saveChannelFile();
    else if (key == QLatin1String("open"))
        openChannelFile();
    else if (key == QLatin1String("up"))
        uploadFromRadio();
    else if (key == QLatin1String("down"))
        downloadToRadio();
    else if (key == QLatin1String("print"))
        printChannelList();
    else if (key == QLatin1String("copy"))
        window_.channelGrid().copyChannel1ToBand();
    else if (window_.hooks().toolbarCommand)
        window_.hooks().toolbarCommand(window_, key);
}

// ---- model switching and closing ----------------------------------------------------

void EditorCommands::selectRadio(const QString& value) {
    if (window_.busy() || value == profile_.settingValue) return;
    // Unsaved edits are never given up without the question: No switches,
    // Yes saves and stays, Cancel stays.  An edit on the shown row counts.
    window_.channelGrid().storeEditedShownRow();
    if (confirmUnsaved()) return;
    // Without the new model recorded the launcher would bring this editor back:
    // the window stays as it is.
    if (!shell::saveRadioTypeSetting(value)) return;
    sheet_.dataSaved = true;
    shell::startLauncher();
    window_.close();
}

bool EditorCommands::confirmUnsaved() {
    if (sheet_.dataSaved) return false;
    const platform::Answer answer = platform::services().messages->askYesNoCancel(
        QStringLiteral("The Current Data is not saved.\r           Save changes?"));
    if (answer == platform::Answer::No) return false;
    if (answer == platform::Answer::Yes) saveChannelFile();
    return true;
}

void EditorCommands::exitEditor() {
    window_.channelGrid().storeEditedShownRow();
    if (confirmUnsaved()) return;
    window_.close();
}

} // namespace pattern
