#include "CommonDialog.h"

#include "Services.h"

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

bool CommonDialog::ShowSave() {
    return finish(*this, services().fileDialogs->saveFileName({DialogTitle, Filter, FileName}));
}

bool CommonDialog::ShowOpen() {
    return finish(*this, services().fileDialogs->openFileName({DialogTitle, Filter, FileName}));
}

bool CommonDialog::ShowPrinter() {
    return services().fileDialogs->choosePrinter() || !CancelError;
}

} // namespace platform
