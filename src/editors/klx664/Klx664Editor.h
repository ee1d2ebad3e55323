#pragma once
// The KLX-664 channel editor: the pattern editor with the KLX-664 profile and
// no hooks of its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx664 {

const pattern::EditorDefinition& klx664Editor();

// The opener of the KLX-664 editor, the one Chanmira's composition lists for the
// model (kModelEditors in apps/chanmira/ModelEditors.h).
void openKlx664Editor();

} // namespace klx664
