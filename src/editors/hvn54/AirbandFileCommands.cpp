/*
 * Runs the File menu of the airband editor. Open and Save go through one dialog object, which is
 * preset on each use. Open fills the channel list's rows from the file, up to the current channel
 * count. Save writes all six row texts with that count. Each file opened successfully becomes a
 * recent entry in the settings store, and the store's captions are shown in the three menu items.
 * The window caption keeps its head up to the first "]" and is followed by the file's base name.
 */
#include "editors/hvn54/AirbandFileCommands.h"

#include "editors/hvn54/ChannelFile54.h"
#include "editors/hvn54/RecentFiles.h"
#include "platform/FileMessages.h"
#include "platform/PlainText.h"

#include <QAction>
#include <QWidget>

namespace hvn54 {
namespace {

constexpr const char* kFileFilter = "KLX-54 files (*.54)|*.54|All files (*.*)|*.*";

} // namespace

AirbandFileCommands::AirbandFileCommands(QWidget& window, const AirbandWidgets& widgets, AirbandSettingsStore& settings,
                                         AirbandChannelList& channels, const AirbandBusy& busy)
    : window_(window), widgets_(widgets), settings_(settings), channels_(channels), busy_(busy) {}

// ---------------------------------------------------------------------------
// Recent files

void AirbandFileCommands::showStoredRecentFiles() {
    // The separator starts hidden and is shown as soon as one stored entry is not blank.
    widgets_.recentFilesSeparator->setVisible(false);
    for (int i = 1; i <= 3; ++i) {
        QAction* item = widgets_.recentFileItems[i - 1];
        const QString path = settings_.values().recentFile(i).trimmed();
        if (path.isEmpty()) {
            item->setVisible(false);
        } else {
            item->setText(recentFileCaption(i, path));
            item->setVisible(true);
            widgets_.recentFilesSeparator->setVisible(true);
        }
    }
}

void AirbandFileCommands::addRecentFile(const QString& path) {
    const std::optional<RecentCaptions> captions = settings_.addRecentFile(path);
    // When the store returns no captions, the menu is left as it is.
    if (!captions) return;
    for (int i = 0; i < 3; ++i) widgets_.recentFileItems[i]->setText((*captions)[i]);
    showRecentFiles();
}

void AirbandFileCommands::showRecentFiles() {
    for (int i = 0; i < 3; ++i) {
        QAction* item = widgets_.recentFileItems[i];
        // Visibility follows each item's caption text. The separator is only ever shown here,
        // never hidden.
        if (recentCaptionShown(i + 1, item->text())) {
            item->setVisible(true);
            widgets_.recentFilesSeparator->setVisible(true);
        } else {
            item->setVisible(false);
        }
    }
}

// A blank stored entry trims to empty, which makes openChannelFile ask for a name in the dialog.
void AirbandFileCommands::openRecentFile(int entry) { openChannelFile(settings_.values().recentFile(entry).trimmed()); }

// ---------------------------------------------------------------------------
// Channel files

void AirbandFileCommands::presetDialog(const QString& title) {
    fileDialog_.filter = QString::fromLatin1(kFileFilter);
    // The previous file name is carried into the next dialog through presetFileName.
    fileDialog_.fileName = presetFileName(fileDialog_.fileName);
    fileDialog_.dialogTitle = title;
    fileDialog_.cancelError = true;
}

void AirbandFileCommands::setFileCaption(const QString& path) {
    const QString caption = window_.windowTitle();
    // "A[b]  -  old.54" keeps "A[b]" and gets "  -  " plus the new base name. A caption with no
    // "]" is kept whole, and the name is appended to it.
    const int bracket = caption.indexOf(QLatin1Char(']'));
    const QString head = bracket < 0 ? caption : caption.left(bracket + 1);
    window_.setWindowTitle(head + QStringLiteral("  -  ") + platform::plainCaptionText(fileBaseName(path)));
}

void AirbandFileCommands::openChannelFile(const QString& path) {
    // Checked before any dialog, so a running transfer opens nothing at all.
    if (busy_.transferRunning()) return; // the rows stay as the radio sees them
    QString name = path;
    if (name.isEmpty()) {
        presetDialog(QStringLiteral("Enter filename to open"));
        if (!fileDialog_.showOpen()) return;
        name = fileDialog_.fileName;
        if (name.isEmpty()) return;
    }
    // Read only: a name that does not exist (or no longer does) changes nothing
    // but says so.
    QByteArray contents;
    if (!readChannelFileStart(name, contents)) {
        platform::showFileNotOpened(name);
        return;
    }
    // With a given path the caption changes before the rows are filled; a name from the dialog
    // changes it after.
    if (!path.isEmpty()) setFileCaption(name);
    addRecentFile(name);
    // The parse is limited to the current count, and only the rows it returns are set, starting
    // from row 1.
    const QList<AirbandRow> rows = parseChannelFile(contents, channels_.channelCount());
    for (int i = 0; i < rows.size(); ++i) channels_.setRow(i + 1, rows[i].frequency, rows[i].wide);
    if (path.isEmpty()) setFileCaption(name);
}

void AirbandFileCommands::save() {
    presetDialog(QStringLiteral("Enter filename to save data as"));
    if (!fileDialog_.showSave()) return;
    const QString name = fileDialog_.fileName;
    if (name.isEmpty()) return;
    const platform::WriteResult written =
        writeWholeFile(name, channelFileBytes(channels_.rowTexts(), channels_.channelCount()));
    if (!written) {
        platform::showFileNotSaved(name, written.cause);
        return;
    }
    // The caption changes only after a successful write; a failed write leaves it naming the
    // previous file.
    setFileCaption(name);
}

} // namespace hvn54
