#pragma once
// The WORV-3844 editor's profile, shared by the WORV-3844, WORV-5944 and
// WORV-5844 radios: five bands of 200 channels, VHF, UHF, VLO (seven-character
// frequencies) and the two AM bands, which carry no tones and no codes;
// defaults in "VRK664x", channel files "*.344".

#include "editors/pattern/data/EditorProfile.h"

namespace worv3844 {

enum Band : int { kVhf = 0, kUhf = 1, kVlo = 2, kVhfAm = 3, kUhfAm = 4 };

// The band rule of a channel line's receive frequency: above 174 MHz UHF from 403 on, else UHF AM; above 50 MHz
// VHF from 138 on, else VHF AM; the rest (a blank field too) VLO.
int chooseBand(double rxMHz);

const pattern::EditorProfile& worv3844Profile();

} // namespace worv3844
