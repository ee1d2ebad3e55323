#pragma once
// The key rules of the typed boxes and cells that need no widget: what a
// typed character becomes in a description or a code.  The frequency keys
// have their own rules (FreqCheck.h).

class QString;

namespace pattern {

struct BandProfile;

// Backspace, "A" to "Z" (lower case raised), "0" to "9", "-", ".", "/", ":",
// "+", "?", "_" and the space pass; every other key becomes 0.
int descriptionKey(int key);

// Backspace, Enter and "0" to "7" pass; every other key becomes 0.
int codeKey(int key);

// True for a text that a code's keys could have typed: the digits "0" to "7"
// only (the empty text included).  Any other text came from outside.
bool isCodeText(const QString& text);

// The forms of the checked boxes' texts (TextBox::setInsertForm), which a
// paste or a drop must leave whole or not go in at all:
//  - a frequency of `band`: digits with at most one point, after one leading
//    blank on seven-character bands (the form their lines carry);
//  - a code: the digits 0 to 7.
// Value, limits and raster are left to the check on leaving.
QString freqBoxForm(const BandProfile& band);
QString codeBoxForm();

} // namespace pattern
