#pragma once
// The KLX-611 editor's profile: VHF (202 rows, GD1 and GD2 at the end) and a
// VLO band of 66 to 88 MHz whose frequencies have seven characters
// ("75.0000") but show in the plain eight-character cells; defaults in
// "VRK611b", channel files "*.611".

#include "editors/pattern/data/EditorProfile.h"

namespace klx611 {

// The bound of the band rule of a channel line's receive frequency: above it
// VHF, at or below it VLO (the VLO band's highest MHz).
constexpr int kBandChoiceMHz = 88;

const pattern::EditorProfile& klx611Profile();

} // namespace klx611
