#include "editors/klx644/frmVRK644.h"

namespace pattern {

frmVRK644::frmVRK644(EditorPartsFactory parts, QWidget* parent)
    : PatternEditor(klx644Profile(), std::move(parts), parent) {
    setObjectName(QStringLiteral("frmVRK644"));
    Form_Load();
}

void openKlx644Editor() { showEditorWindow<frmVRK644>(); }

} // namespace pattern
