#pragma once
// A KLX-684 editor window on the offscreen platform (see PatternEditorFixture).

#include "editors/klx684/Klx684Editor.h"
#include "editors/pattern/window/PatternEditorFixture.h"

namespace klx684test {

constexpr int kVhf = 0;
constexpr int kVlo = 1;

using Klx684Fixture = testsupport::PatternEditorFixture<klx684::klx684Editor>;

} // namespace klx684test
