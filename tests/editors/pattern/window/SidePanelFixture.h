#pragma once
// A KLX-644 editor window with its real side panel and in-place cell editor.

#include "EditorFixture.h"

namespace testsupport {

class SidePanelFixture : public EditorFixture {
protected:
    void SetUp() override { openEditor(); }
};

} // namespace testsupport
