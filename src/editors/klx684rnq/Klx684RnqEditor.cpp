/*
 * Builds the KLX-684RNQ editor definition once, from its profile with no hooks, and opens its
 * window through the pattern editor.
 */
#include "editors/klx684rnq/Klx684RnqEditor.h"

#include "editors/klx684rnq/Klx684RnqProfile.h"

namespace klx684rnq {

const pattern::EditorDefinition& klx684RnqEditor() {
    static const pattern::EditorDefinition editor{&klx684RnqProfile(), {}};
    return editor;
}

void openKlx684RnqEditor() { pattern::showEditorWindow(klx684RnqEditor()); }

} // namespace klx684rnq
