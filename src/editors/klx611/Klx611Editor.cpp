/*
 * Builds the KLX-611 editor's definition once, from its profile with no hooks, and opens the
 * pattern editor window with it.
 */
#include "editors/klx611/Klx611Editor.h"

#include "editors/klx611/Klx611Profile.h"

namespace klx611 {

const pattern::EditorDefinition& klx611Editor() {
    static const pattern::EditorDefinition editor{&klx611Profile(), {}};
    return editor;
}

void openKlx611Editor() { pattern::showEditorWindow(klx611Editor()); }

} // namespace klx611
