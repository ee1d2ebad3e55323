#pragma once
// The KLX-644 channel editor: the pattern editor with the KLX-644 profile
// (VHF with GD1 and GD2, UHF; "VRK644b"; "*.644" files).

#include "editors/pattern/window/PatternEditor.h"

namespace pattern {

class frmVRK644 : public PatternEditor {
    Q_OBJECT
public:
    explicit frmVRK644(EditorPartsFactory parts = defaultEditorParts(), QWidget* parent = nullptr);
};

// The start-up switch's opener for "2": creates the window (deleted when it
// closes) and shows it modeless; while it is open, shows the same window again.
void openKlx644Editor();

} // namespace pattern
