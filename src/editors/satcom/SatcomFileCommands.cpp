/*
 * Runs Open and Save through one file dialog that remembers the last name. Each command sets the
 * filter, the proposed name and the title, and returns quietly on cancel. It then reads into or
 * writes from the rows and reports any failure.
 */
#include "editors/satcom/SatcomFileCommands.h"

#include "editors/satcom/SatcomFile.h"
#include "platform/FileMessages.h"

namespace satcom {

namespace {
const QString kFilter = QStringLiteral("SAT-944 files (*.944)|*.944|All files (*.*)|*.*");
} // namespace

void SatcomFileCommands::prepareFileDialog(const QString& title) {
    fileDialog_.filter = kFilter;
    // For example, the last name "logs.944" is proposed as "logs"; a name without a dot is kept
    // whole.
    fileDialog_.fileName = presetFileName(fileDialog_.fileName);
    fileDialog_.dialogTitle = title;
    fileDialog_.cancelError = true;
}

void SatcomFileCommands::save() {
    prepareFileDialog(QStringLiteral("Enter filename to save data as"));
    if (!fileDialog_.showSave()) return;
    // A failed save keeps the old file and says why.
    const platform::WriteResult written = writeSatcomFile(fileDialog_.fileName, rows_.data());
    if (!written) platform::showFileNotSaved(fileDialog_.fileName, written.cause);
}

void SatcomFileCommands::open() {
    prepareFileDialog(QStringLiteral("Enter filename to open"));
    if (!fileDialog_.showOpen()) return;
    // The rows are redrawn only after a successful read.
    if (readSatcomFile(fileDialog_.fileName, rows_.lists()))
        rows_.showAllRows();
    else
        platform::showFileNotOpened(fileDialog_.fileName);
}

} // namespace satcom
