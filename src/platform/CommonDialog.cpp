/*
 * Runs the file and printer dialogs through the platform services and copies the chosen name back
 * into fileName.
 */
#include "platform/CommonDialog.h"

#include "platform/Services.h"

#include <QFileInfo>

namespace platform {
namespace {

// A chosen name is kept; a cancel fails only when cancelError is set, and otherwise clears
// fileName and succeeds.
bool finish(CommonDialog& d, const std::optional<QString>& chosen) {
    if (chosen) {
        d.fileName = *chosen;
        return true;
    }
    if (d.cancelError) return false;
    d.fileName.clear();
    return true;
}

} // namespace

bool CommonDialog::showSave() {
    FileDialogs& dialogs = *services().fileDialogs;
    QString preset = fileName;
    for (;;) {
        const std::optional<QString> chosen = dialogs.saveFileName({dialogTitle, filter, preset});
        if (!chosen || !QFileInfo::exists(*chosen) || dialogs.confirmReplace(dialogTitle, *chosen))
            return finish(*this, chosen);
        // Declining the replace reopens the dialog with the declined name preset.
        preset = *chosen;
    }
}

bool CommonDialog::showOpen() {
    return finish(*this, services().fileDialogs->openFileName({dialogTitle, filter, fileName}));
}

bool CommonDialog::showPrinter() { return services().fileDialogs->choosePrinter() || !cancelError; }

} // namespace platform
