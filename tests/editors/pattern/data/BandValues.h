#pragma once
// The values of one band of an editor's profile as a row of a table, and the
// check of a profile's band against such a row.

#include "editors/pattern/data/EditorProfile.h"

#include <gtest/gtest.h>

namespace testsupport {

struct BandValues {
    const char* option;
    const char* label;
    int rows, guardRows, low, high, defaultMHz;
    const char* defaultText;
    int digits, maxLength;
    pattern::LineForm form;
    int tone = 63;         // both tones of the created default record
    bool exchange = false; // lines to the radio exchange the first characters
};

inline void expectBandValues(const pattern::BandProfile& band, const BandValues& e) {
    SCOPED_TRACE(e.label);
    EXPECT_EQ(band.optionName, QLatin1String(e.option));
    EXPECT_EQ(band.label, QLatin1String(e.label));
    EXPECT_EQ(band.rows, e.rows);
    EXPECT_EQ(band.guardRows, e.guardRows);
    EXPECT_EQ(band.lowMHz, e.low);
    EXPECT_EQ(band.highMHz, e.high);
    EXPECT_EQ(band.defaultMHz, e.defaultMHz);
    EXPECT_EQ(band.defaultFreqText, QByteArray(e.defaultText));
    EXPECT_EQ(band.freqDigits, e.digits);
    EXPECT_EQ(band.boxMaxLength, e.maxLength);
    EXPECT_EQ(band.defaultTone, e.tone);
    EXPECT_EQ(band.lineForm, e.form);
    EXPECT_EQ(band.exchangeForRadio, e.exchange);
}

} // namespace testsupport
