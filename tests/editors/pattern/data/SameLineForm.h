#pragma once
// Whether two bands write their rows in one line form, whether lines all
// belong to a band, and whether a band's lines are also another band's first
// channels, as the tests of where a band's file goes back ask it.

#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <any>

namespace patterntest {

// True when bands `a` and `b` write their rows in one line form: as many
// rows, guard rows where the other has them, and frequencies of as many
// characters in the same columns.  Their files of like channels differ in
// nothing but the values, and the tones and codes, which a band without them
// writes as Off and no code.
inline bool sameRowsAndForm(const pattern::BandProfile& a, const pattern::BandProfile& b) {
    return a.rows == b.rows && a.guardRows == b.guardRows && a.freqDigits == b.freqDigits && a.lineForm == b.lineForm;
}

// True when every one of `lines` that names a row belongs to `band`
// (lineBelongsToBand): their frequencies choose it, and it holds each of them
// in its own form.
inline bool everyLineBelongsTo(const pattern::EditorProfile& profile, const QList<QByteArray>& lines, int band,
                               const std::any& editorState = {}) {
    return std::all_of(lines.begin(), lines.end(), [&](const QByteArray& line) {
        return !pattern::lineNamesRow(line) || pattern::lineBelongsToBand(profile, line, band, editorState);
    });
}

// True when `lines`, saved from `band`, are also the first channels of
// `shown`: another band, whose rows or line form differ from `band`'s
// (sameRowsAndForm), and every one of the lines that names a row belongs to
// it (everyLineBelongsTo).  With `shown` on show they go into its first rows.
inline bool alsoFirstChannelsOf(const pattern::EditorProfile& profile, const QList<QByteArray>& lines, int band,
                                int shown, const std::any& editorState = {}) {
    return shown != band && !sameRowsAndForm(profile.band(band), profile.band(shown)) &&
           everyLineBelongsTo(profile, lines, shown, editorState);
}

} // namespace patterntest
