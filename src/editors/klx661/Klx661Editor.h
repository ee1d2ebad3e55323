#pragma once
// The KLX-661 channel editor: the pattern editor with the KLX-661 profile and
// no hooks of its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx661 {

const pattern::EditorDefinition& klx661Editor();

// The opener of the KLX-661 editor, the one Chanmira's composition lists for the
// model (kModelEditors in apps/chanmira/ModelEditors.h).
void openKlx661Editor();

} // namespace klx661
