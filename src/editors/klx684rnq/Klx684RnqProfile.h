#pragma once
// The KLX-684RNQ editor's profile: the KLX-684 with its two guard channels
// moved to the end of the VLO band.  VHF has 200 rows and no guard rows; VLO
// (30 to 50 MHz) has 202, of which rows 201 and 202 are GD1 and GD2, whose
// lines keep their scan lists.  Defaults in "VRK684rnqb", channel files "*.68m".

#include "editors/pattern/data/EditorProfile.h"

namespace klx684rnq {

const pattern::EditorProfile& klx684RnqProfile();

} // namespace klx684rnq
