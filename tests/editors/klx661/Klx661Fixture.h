#pragma once
// A KLX-661 editor window on the offscreen platform (see PatternEditorFixture).

#include "editors/klx661/Klx661Editor.h"
#include "editors/klx661/Klx661Profile.h"
#include "editors/klx664/Klx664Profile.h"
#include "editors/pattern/window/PatternEditorFixture.h"

namespace klx661test {

using klx664::kUhf;
using klx664::kVhf;
using klx664::kVlo;

using Klx661Fixture = testsupport::PatternEditorFixture<klx661::klx661Editor>;

} // namespace klx661test
