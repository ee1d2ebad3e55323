#pragma once
// A KLX-684RNQ editor window on the offscreen platform (see PatternEditorFixture).

#include "editors/klx684rnq/Klx684RnqEditor.h"
#include "editors/pattern/window/PatternEditorFixture.h"

namespace klx684rnqtest {

constexpr int kVhf = 0;
constexpr int kVlo = 1;

using Klx684RnqFixture = testsupport::PatternEditorFixture<klx684rnq::klx684RnqEditor>;

} // namespace klx684rnqtest
