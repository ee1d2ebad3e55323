#pragma once
// A KLX-664 editor window on the offscreen platform (see PatternEditorFixture).

#include "editors/klx664/Klx664Editor.h"
#include "editors/klx664/Klx664Profile.h"
#include "editors/pattern/window/PatternEditorFixture.h"

namespace klx664test {

using klx664::kUhf;
using klx664::kVhf;
using klx664::kVlo;

using Klx664Fixture = testsupport::PatternEditorFixture<klx664::klx664Editor>;

} // namespace klx664test
