#pragma once
// The KLX-644 channel editor: the pattern editor with the KLX-644 profile and
// no hooks of its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx644 {

const pattern::EditorDefinition& klx644Editor();

// The opener of the KLX-644 editor, the one Chanmira's composition lists for the
// model (kModelEditors in apps/chanmira/ModelEditors.h).
void openKlx644Editor();

} // namespace klx644
