#pragma once
// The KLX-684 editor's profile: VHF (202 rows, GD1 and GD2 at the end) and a
// VLO band of 30 to 50 MHz whose frequencies have seven characters
// ("41.0000"); defaults in "VRK684b", channel files "*.684".

#include "editors/pattern/data/EditorProfile.h"

namespace klx684 {

// The bound of the band rule of a channel line's receive frequency: above it
// VHF, at or below it VLO.
constexpr int kBandChoiceMHz = 50;

const pattern::EditorProfile& klx684Profile();

} // namespace klx684
