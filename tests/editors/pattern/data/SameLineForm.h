#pragma once
// Whether two bands write their rows in one line form, as the tests of where
// a band's file goes back ask it.

#include "editors/pattern/data/EditorProfile.h"

namespace patterntest {

// True when bands `a` and `b` write their rows in one line form: as many
// rows, guard rows where the other has them, and frequencies of as many
// characters in the same columns.  Their files of like channels differ in
// nothing but the values, and the tones and codes, which a band without them
// writes as Off and no code.
inline bool sameRowsAndForm(const pattern::BandProfile& a, const pattern::BandProfile& b) {
    return a.rows == b.rows && a.guardRows == b.guardRows && a.freqDigits == b.freqDigits && a.lineForm == b.lineForm;
}

} // namespace patterntest
