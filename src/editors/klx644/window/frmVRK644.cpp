/*
 * Builds the KLX-644 window from the pattern editor and the profile, and opens it so that only one
 * such window exists at a time.
 */
#include "editors/klx644/window/frmVRK644.h"

#include <QPointer>

namespace pattern {

frmVRK644::frmVRK644(EditorPartsFactory parts, QWidget* parent)
    : PatternEditor(klx644Profile(), std::move(parts), parent) {
    setObjectName(QStringLiteral("frmVRK644"));
    Form_Load();
}

void openKlx644Editor() {
    // The QPointer becomes null once the window deletes itself on close, so the next call builds a
    // new window.
    static QPointer<frmVRK644> window;
    if (!window) {
        window = new frmVRK644();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->setVisible(true);
}

} // namespace pattern
