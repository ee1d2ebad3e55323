#pragma once
// The frequency entry checks of the pattern editors, without widgets:
//
//  - the keystroke rule (checkFreqKey): each typed character is accepted or
//    refused by the position it takes in the text and by the band shown, so
//    that only texts of the band's form ("000.0000", or "00.0000" on the VLO
//    bands) on the 2.5 kHz channel raster can be typed;
//  - the check of a whole text when the focus leaves a frequency box: the value
//    must lie inside the band's limits, the text is brought to the band's form,
//    and its last digit must be "0" or "5".
//
// The side panel and the in-place cell editor wire them to their boxes (beep,
// Cancel, copies between the receive and transmit boxes).

#include "editors/pattern/data/EditorProfile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pattern {

// The keystroke table of one band.  Positions count from 1.  With `digits` 8 the
// form is "000.0000": position 1 takes `firstChars`, 2 `secondChars`, 3 any
// digit, 4 the point; with `digits` 7 ("00.0000") position 1 takes
// `firstChars`, 2 any digit, 3 the point.  Then two digits, then "0", "2",
// "5" or "7", and last the raster digit: "5" after a "2" or "7", else "0".
struct FreqKeyTable {
    int digits = 8;
    QByteArray firstChars;
    QByteArray secondChars = "0123456789";
    // A text that begins with a blank moves every rule one position on (the
    // VLO form, whose lines carry one leading blank); the raster digit is then
    // judged by the character before it in the shifted form (character 7 of
    // the box " 41.002").
    bool leadingBlankShifts = false;
};

// The table of a band, from its limits and its frequency form: the first
// digit runs from that of lowMHz to that of highMHz, and on three-digit bands
// whose limits share their first digit the second digit does the same (VHF
// 138-174: "1", then "3" to "7"; UHF 403-512: "4" or "5", then any digit; VLO
// 30-50: "3" to "5").  A seven-character band lets a leading blank shift the
// rules, the raster digit's included.
FreqKeyTable freqKeyTableFor(const BandProfile& band);

enum class FreqKey {
    Accept, // the character goes in (Backspace, a rule met, or a position with no rule)
    Refuse, // beep and drop
    Enter   // validate both boxes, drop the key
};

// Judges one typed key.  `frq` is the text typed into before the key, `pos` the
// position the character would take (caret + 1), and `boxText` the text of the
// frequency box of the same side (receive or transmit) as the key arrives; the
// raster digit is judged by the character before it in `boxText`.
FreqKey judgeFreqKey(const FreqKeyTable& table, int key, const QString& frq, int pos, const QString& boxText);

// The numeric value of a frequency text (the decimal number at its start,
// blanks skipped wherever they stand), rounded to whole MHz with a half going
// to the even neighbour.
double roundedMHz(const QString& text);

// True when the text is a plain decimal number: digits with at most one point,
// blanks allowed before and after.
bool isPlainNumber(const QString& text);

// The text in the band's form: at least `intDigits` integer digits and exactly
// four decimals, rounded half away from zero at the fifth.  Only for texts that
// isPlainNumber accepts.
QString formatFreq(const QString& text, int intDigits);

// The value the check of a whole text (below) judges against the band's
// limits: the text brought to the band's form (on a seven-character band its
// first seven characters, leading blanks aside), rounded to whole MHz with a
// half going to the even neighbour.  Nothing for a text the check refuses
// before it looks at the value (the characters that count are no plain
// number).
std::optional<double> judgedMHz(const BandProfile& band, const QString& text);

struct FreqTextCheck {
    bool accepted = false; // false: beep, and the focus stays in the box
    QString text;          // the box's text afterwards
};

// The check of a whole frequency text when its box is left:
//  1. on a seven-character band only the first seven characters of the text
//     (leading blanks aside) count: the rest is dropped unread;
//  2. a text whose characters that count are not a plain number is refused,
//     unchanged (so that no channel line ever carries a field of the wrong
//     width); the others are formatted in the band's form;
//  3. the rounded value of the formatted text must lie within lowMHz ..
//     highMHz (otherwise the text stays as typed);
//  4. the last character of the form ("0" or "5") decides.
FreqTextCheck checkFreqText(const BandProfile& band, const QString& text);

} // namespace pattern
