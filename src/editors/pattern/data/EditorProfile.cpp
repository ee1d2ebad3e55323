/*
 * Answers band and row questions from the profile's band list: which rows are guard rows, how
 * their marks, tones and codes behave, and their labels.
 */
#include "editors/pattern/data/EditorProfile.h"

namespace pattern {

bool EditorProfile::isGuardRow(int band, int row) const {
    if (!hasBand(band)) return false;
    const BandProfile& b = bands[static_cast<size_t>(band)];
    // The last two rows, e.g. rows 201 and 202 of a 203-row band, 0-based, and any spare row
    // beyond them.
    return b.guardRows > 0 && row >= b.rows - 2;
}

bool EditorProfile::isAlwaysMarked(int band, int row) const {
    return isGuardRow(band, row) && bands[size_t(band)].guard.marks == GuardPolicy::Marks::AlwaysOn;
}

bool EditorProfile::rowTakesRxTone(int band, int row) const {
    // When isGuardRow is false it returns at once, so bands[] is indexed only for a valid band.
    return !isGuardRow(band, row) || bands[size_t(band)].guard.rxTone;
}

bool EditorProfile::panelShowsRxTone(int band, int row) const {
    return rowTakesRxTone(band, row) || bands[size_t(band)].guard.panelFollowsRxSide;
}

bool EditorProfile::panelShowsRxCode(int band, int row) const {
    return !isGuardRow(band, row) || bands[size_t(band)].guard.panelFollowsRxSide;
}

QString EditorProfile::channelLabel(int band, int row) const {
    if (isGuardRow(band, row))
        return row == bands[size_t(band)].rows - 2 ? QStringLiteral("GD1") : QStringLiteral("GD2");
    // Row 4 gives "005".
    return QString::number(row + 1).rightJustified(3, QLatin1Char('0'));
}

bool EditorProfile::readsGuardLetterLines() const {
    for (const BandProfile& b : bands) {
        if (b.guardRows > 0) return true;
    }
    return false;
}

BandChoice bandAbove(double boundMHz, int bandAbove, int bandAtOrBelow) {
    // A value equal to the bound goes to bandAtOrBelow, and the editor state is ignored.
    return [=](double mhz, const std::any&) { return mhz > boundMHz ? bandAbove : bandAtOrBelow; };
}

} // namespace pattern
