#pragma once
// The key rules of the typed boxes and cells that need no widget: what a
// typed character becomes in a description or a code.  The frequency keys
// have their own rules (FreqCheck.h).

class QString;

namespace pattern {

// Backspace, "A" to "Z" (lower case raised), "0" to "9", "-", ".", "/", ":",
// "+", "?", "_" and the space pass; every other key becomes 0.
int descriptionKey(int key);

// Backspace, Enter and "0" to "7" pass; every other key becomes 0.
int codeKey(int key);

// True for a text that a code's keys could have typed: the digits "0" to "7"
// only (the empty text included).  Any other text came from outside.
bool isCodeText(const QString& text);

} // namespace pattern
