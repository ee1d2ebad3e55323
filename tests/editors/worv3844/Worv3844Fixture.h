#pragma once
// A WORV-3844 editor window on the offscreen platform (see
// PatternEditorFixture), and the band numbers by name.

#include "editors/pattern/window/PatternEditorFixture.h"
#include "editors/worv3844/Worv3844Editor.h"
#include "editors/worv3844/Worv3844Profile.h"

namespace worv3844test {

using worv3844::kUhf;
using worv3844::kUhfAm;
using worv3844::kVhf;
using worv3844::kVhfAm;
using worv3844::kVlo;

using Worv3844Fixture = testsupport::PatternEditorFixture<worv3844::worv3844Editor>;

} // namespace worv3844test
