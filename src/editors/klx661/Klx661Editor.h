#pragma once
// The KLX-661 channel editor: the pattern editor with the KLX-661 profile and
// no hooks of its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx661 {

const pattern::EditorDefinition& klx661Editor();

// The start-up switch's opener for "5".
void openKlx661Editor();

} // namespace klx661
