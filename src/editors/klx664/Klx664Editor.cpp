/*
 * Builds the KLX-664 editor definition once, from its profile with no hooks, and shows its window
 * on request.
 */
#include "editors/klx664/Klx664Editor.h"

#include "editors/klx664/Klx664Profile.h"

namespace klx664 {

const pattern::EditorDefinition& klx664Editor() {
    static const pattern::EditorDefinition editor{&klx664Profile(), {}};
    return editor;
}

void openKlx664Editor() { pattern::showEditorWindow(klx664Editor()); }

} // namespace klx664
