#pragma once
// A KLX-611 editor window on the offscreen platform (see PatternEditorFixture).

#include "editors/klx611/Klx611Editor.h"
#include "editors/pattern/window/PatternEditorFixture.h"

namespace klx611test {

constexpr int kVhf = 0;
constexpr int kVlo = 1;

using Klx611Fixture = testsupport::PatternEditorFixture<klx611::klx611Editor>;

} // namespace klx611test
