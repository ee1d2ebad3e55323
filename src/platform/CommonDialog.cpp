#include "CommonDialog.h"

#include "Services.h"

#include <QFileInfo>

namespace platform {
namespace {

bool finish(CommonDialog& d, const std::optional<QString>& chosen) {
    if (chosen) {
        d.FileName = *chosen;
        return true;
    }
    if (d.CancelError) return false;
    d.FileName.clear();
    return true;
}

} // namespace

bool CommonDialog::showSave() {
    FileDialogs& dialogs = *services().fileDialogs;
    QString preset = FileName;
    for (;;) {
        const std::optional<QString> chosen = dialogs.saveFileName({DialogTitle, Filter, preset});
        if (!chosen || !QFileInfo::exists(*chosen) || dialogs.confirmReplace(DialogTitle, *chosen))
            return finish(*this, chosen);
        preset = *chosen;
    }
}

bool CommonDialog::showOpen() {
    return finish(*this, services().fileDialogs->openFileName({DialogTitle, Filter, FileName}));
}

bool CommonDialog::showPrinter() { return services().fileDialogs->choosePrinter() || !CancelError; }

} // namespace platform
