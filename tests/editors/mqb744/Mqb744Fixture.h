#pragma once
// An MQB-744 editor window on the offscreen platform (see PatternEditorFixture).

#include "editors/mqb744/Mqb744Editor.h"
#include "editors/mqb744/Mqb744Profile.h"
#include "editors/pattern/window/PatternEditorFixture.h"

namespace mqb744test {

using mqb744::kKlx11;
using mqb744::kKlx248;
using mqb744::kKlx780;
using mqb744::kKlx780B;
using mqb744::kKlx84;

using Mqb744Fixture = testsupport::PatternEditorFixture<mqb744::mqb744Editor>;

} // namespace mqb744test
