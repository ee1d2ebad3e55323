#pragma once
// A KLX-644 editor window on the offscreen platform (see PatternEditorFixture).

#include "editors/klx644/Klx644Editor.h"
#include "editors/pattern/window/PatternEditorFixture.h"

namespace testsupport {

using EditorFixture = PatternEditorFixture<klx644::klx644Editor>;

} // namespace testsupport
