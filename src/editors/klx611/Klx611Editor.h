#pragma once
// The KLX-611 channel editor: the pattern editor with the KLX-611 profile and
// no hooks of its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx611 {

const pattern::EditorDefinition& klx611Editor();

// The opener of the KLX-611 editor, the one Chanmira's composition lists for the
// model (kModelEditors in apps/chanmira/ModelEditors.h).
void openKlx611Editor();

} // namespace klx611
