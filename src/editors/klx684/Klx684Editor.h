#pragma once
// The KLX-684 channel editor: the pattern editor with the KLX-684 profile and
// no hooks of its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx684 {

const pattern::EditorDefinition& klx684Editor();

// The opener of the KLX-684 editor, the one Chanmira's composition lists for the
// model (kModelEditors in apps/chanmira/ModelEditors.h).
void openKlx684Editor();

} // namespace klx684
