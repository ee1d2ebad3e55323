#pragma once
// The KLX-661 editor's profile: the KLX-664 editor with a VLO band of 66 to
// 88 MHz; defaults in "VRK661b", channel files "*.661".

#include "editors/pattern/data/EditorProfile.h"

namespace klx661 {

const pattern::EditorProfile& klx661Profile();

} // namespace klx661
