#pragma once
// The KLX-644 editor's profile: VHF (202 rows, GD1 and GD2 at the end) and UHF
// (200 rows); lines to the radio from UHF exchange the frequencies' first
// characters.  Defaults in "VRK644b", channel files "*.644".

#include "editors/pattern/data/EditorProfile.h"

namespace klx644 {

const pattern::EditorProfile& klx644Profile();

} // namespace klx644
