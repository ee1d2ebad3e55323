#pragma once
// The MQB-744 editor's profile: five radio models, each a band of the pattern
// editor with its own table, grid and default channel, all ending with the
// guard channels GD1 and GD2, which always go to the radio.  Defaults in
// "MQB744b", channel files "*.744".

#include "editors/pattern/data/EditorProfile.h"

namespace mqb744 {

// The models, as the bands of the profile.
enum Model : int {
    kKlx780 = 0,  // option VHF, 138-174 MHz, 100 channels
    kKlx248 = 1,  // option UHF, 403-512 MHz
    kKlx84 = 2,   // option VLO, 30-50 MHz, seven-character frequencies
    kKlx780B = 3, // option VHF2, 138-174 MHz, 120 channels
    kKlx11 = 4,   // option VLO2, 66-88 MHz, seven-character frequencies
};
constexpr int kModelCount = 5;

// The model whose table a channel line belongs to, from its receive frequency
// (above 174 MHz the KLX-248, above 88 one of the two 138-174 MHz models,
// above 50 the KLX-11, else the KLX-84).  `vhfToModel0` tells the two VHF
// models apart: the KLX-780 when set, the KLX-780B when not.
int chooseModel(double rxMHz, bool vhfToModel0);

// The editor's own state in each window: which of the two VHF models the
// lines of their shared band go to (the option chosen last, or what the
// length of the file being opened tells).  The profile's band choice reads
// it; without a window the lines go to the KLX-780.
struct VhfShare {
    bool toModel0 = true;
};

const pattern::EditorProfile& mqb744Profile();

} // namespace mqb744
