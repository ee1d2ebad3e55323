/*
 * Builds the KLX-644 editor's definition once, from its profile with no hooks, and opens the
 * pattern editor window with it.
 */
#include "editors/klx644/Klx644Editor.h"

#include "editors/klx644/Klx644Profile.h"

namespace klx644 {

const pattern::EditorDefinition& klx644Editor() {
    static const pattern::EditorDefinition editor{&klx644Profile(), {}};
    return editor;
}

void openKlx644Editor() { pattern::showEditorWindow(klx644Editor()); }

} // namespace klx644
