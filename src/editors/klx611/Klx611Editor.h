#pragma once
// The KLX-611 channel editor: the pattern editor with the KLX-611 profile and
// no hooks of its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx611 {

const pattern::EditorDefinition& klx611Editor();

// The start-up switch's opener for "8".
void openKlx611Editor();

} // namespace klx611
