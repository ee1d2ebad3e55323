/*
 * Builds the KLX-644 window from the pattern editor and the KLX-644 profile, running Form_Load
 * once the editor is built.
 */
#include "editors/klx644/frmVRK644.h"
#include "editors/klx644/Klx644Profile.h"

namespace pattern {

frmVRK644::frmVRK644(EditorPartsFactory parts, QWidget* parent)
    : PatternEditor(klx644::klx644Profile(), std::move(parts), parent) {
    setObjectName(QStringLiteral("frmVRK644"));
    Form_Load();
}

void openKlx644Editor() { showEditorWindow<frmVRK644>(); }

} // namespace pattern
