#pragma once
// A frequency of another band that a band refuses (a UHF value on the VLO
// band, say): what the tests that hold a value in its band put in a box.

#include "editors/pattern/data/EditorProfile.h"
#include "editors/pattern/data/FreqCheck.h"

#include <QString>

#include <optional>

namespace testsupport {

// The first other band's default frequency that `band` refuses, as much of
// it as a box of `maxLength` takes; nothing when every band's is accepted.
inline std::optional<QString> foreignFreqValue(const pattern::EditorProfile& profile, int band, int maxLength) {
    for (int other = 0; other < profile.bandCount(); ++other) {
        const QString value = QString::fromLatin1(profile.band(other).defaultFreqText).trimmed().left(maxLength);
        if (other != band && !pattern::checkFreqText(profile.band(band), value).accepted) return value;
    }
    return std::nullopt;
}

} // namespace testsupport
