#pragma once
// A table of frequency texts checked as leaving a side-panel box checks them:
// each case names the band, the text typed, whether it is accepted and the
// text the box holds afterwards.

#include "editors/pattern/data/EditorProfile.h"
#include "editors/pattern/data/FreqCheck.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace testsupport {

struct FreqTextCase {
    int band;
    const char* text;
    bool accepted;
    const char* after;
};

inline void expectFreqTexts(const pattern::EditorProfile& profile, std::initializer_list<FreqTextCase> cases) {
    for (const FreqTextCase& c : cases) {
        const pattern::FreqTextCheck check = pattern::checkFreqText(profile.band(c.band), QString::fromLatin1(c.text));
        EXPECT_EQ(check.accepted, c.accepted) << "band " << c.band << " \"" << c.text << '"';
        EXPECT_EQ(check.text, QString::fromLatin1(c.after)) << "band " << c.band << " \"" << c.text << '"';
    }
}

} // namespace testsupport
