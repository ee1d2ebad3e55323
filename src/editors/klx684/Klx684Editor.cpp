/*
 * Builds the KLX-684 editor definition once, from its profile with no hooks, and shows its window
 * through the pattern editor.
 */
#include "editors/klx684/Klx684Editor.h"

#include "editors/klx684/Klx684Profile.h"

namespace klx684 {

const pattern::EditorDefinition& klx684Editor() {
    static const pattern::EditorDefinition editor{&klx684Profile(), {}};
    return editor;
}

void openKlx684Editor() { pattern::showEditorWindow(klx684Editor()); }

} // namespace klx684
