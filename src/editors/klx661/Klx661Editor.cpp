/*
 * Builds the KLX-661 editor's definition once, from its profile with no hooks, and opens the
 * pattern editor window with it.
 */
#include "editors/klx661/Klx661Editor.h"

#include "editors/klx661/Klx661Profile.h"

namespace klx661 {

const pattern::EditorDefinition& klx661Editor() {
    static const pattern::EditorDefinition editor{&klx661Profile(), {}};
    return editor;
}

void openKlx661Editor() { pattern::showEditorWindow(klx661Editor()); }

} // namespace klx661
