#pragma once
// The KLX-664 editor's profile: three bands of 200 channels without guard
// rows (VHF, UHF and a VLO band of 30 to 50 MHz whose frequencies have seven
// characters); defaults in "VRK664b", channel files "*.664".

#include "editors/pattern/data/EditorProfile.h"

namespace klx664 {

enum Band { kVhf = 0, kUhf = 1, kVlo = 2 };

const pattern::EditorProfile& klx664Profile();

} // namespace klx664
