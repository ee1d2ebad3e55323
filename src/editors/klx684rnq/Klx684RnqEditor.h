#pragma once
// The KLX-684RNQ channel editor: the pattern editor with the KLX-684RNQ
// profile and no hooks of its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx684rnq {

const pattern::EditorDefinition& klx684RnqEditor();

// The opener of the KLX-684RNQ editor, the one Chanmira's composition lists for the
// model (kModelEditors in apps/chanmira/ModelEditors.h).
void openKlx684RnqEditor();

} // namespace klx684rnq
