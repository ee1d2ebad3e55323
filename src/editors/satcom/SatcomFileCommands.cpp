#include "editors/satcom/SatcomFileCommands.h"

#include "editors/satcom/SatcomFile.h"

namespace satcom {

namespace {
const QString kFilter = QStringLiteral("SAT-944 files (*.944)|*.944|All files (*.*)|*.*");
} // namespace

void SatcomFileCommands::prepareFileDialog(const QString& title) {
    fileDialog_.Filter = kFilter;
    fileDialog_.FileName = presetFileName(fileDialog_.FileName);
    fileDialog_.DialogTitle = title;
    fileDialog_.CancelError = true;
}

void SatcomFileCommands::save() {
    prepareFileDialog(QStringLiteral("Enter filename to save data as"));
    if (!fileDialog_.showSave()) return;
    writeSatcomFile(fileDialog_.FileName, rows_.data()); // a failed save says nothing and keeps the old file
}

void SatcomFileCommands::open() {
    prepareFileDialog(QStringLiteral("Enter filename to open"));
    if (!fileDialog_.showOpen()) return;
    if (readSatcomFile(fileDialog_.FileName, rows_.lists())) rows_.showAllRows();
}

} // namespace satcom
