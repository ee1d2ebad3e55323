#include "editors/pattern/data/FreqCheck.h"

#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace pattern;

namespace {

const BandProfile& vhf() { return klx644::klx644Profile().bands[0]; }
const BandProfile& uhf() { return klx644::klx644Profile().bands[1]; }

BandProfile vlo() {
    BandProfile b;
    b.lowMHz = 30;
    b.highMHz = 50;
    b.freqDigits = 7;
    return b;
}

// Types `text` key by key into an empty box that mirrors what it takes, and
// gives back the keys refused, as "position:character".
QString refusedWhileTyping(const FreqKeyTable& table, const QString& text) {
    QString box;
    QStringList refused;
    for (QChar c : text) {
        const FreqKey k = judgeFreqKey(table, c.unicode(), box, int(box.size()) + 1, box);
        if (k == FreqKey::Accept)
            box += c;
        else
            refused << QStringLiteral("%1:%2").arg(box.size() + 1).arg(c);
    }
    return refused.join(QLatin1Char(' '));
}

} // namespace

TEST(FreqCheck, KeyTablesFollowTheBandLimits) {
    const FreqKeyTable v = freqKeyTableFor(vhf());
    EXPECT_EQ(v.firstChars, "1");
    EXPECT_EQ(v.secondChars, "34567");
    EXPECT_FALSE(v.leadingBlankShifts);
    const FreqKeyTable u = freqKeyTableFor(uhf());
    EXPECT_EQ(u.firstChars, "45");
    EXPECT_EQ(u.secondChars, "0123456789");
    const FreqKeyTable l = freqKeyTableFor(vlo());
    EXPECT_EQ(l.firstChars, "345");
    EXPECT_EQ(l.digits, 7);
    EXPECT_TRUE(l.leadingBlankShifts);
}

TEST(FreqCheck, TypingFollowsThePositionRulesOfEachBand) {
    const FreqKeyTable v = freqKeyTableFor(vhf());
    const FreqKeyTable u = freqKeyTableFor(uhf());
    const FreqKeyTable l = freqKeyTableFor(vlo());
    struct Case {
        const FreqKeyTable* table;
        const char* typed;
        const char* refused;
    };
    const Case cases[] = {
        {&v, "157.0025", ""},     {&v, "157.00205", "8:0"}, // after ...2 the raster digit must be 5
        {&v, "157.00550", "8:5"},                           // after ...5 it must be 0
        {&v, "157.0037", "7:3"},                            // 3 is no raster digit, 7 is
        {&v, "21", "1:2"},        {&v, "18", "2:8"},        {&v, "13", ""},         {&v, "1x57,", "2:x 4:,"},
        {&u, "3", "1:3"},         {&u, "6", "1:6"},         {&u, "512.5075", ""},   {&u, "450.1250", ""},
        {&l, "41.0025", ""},      {&l, "41.0050", ""},      {&l, "41.0020", "7:0"}, {&l, "2", "1:2"},
        {&l, "6", "1:6"},         {&l, " ", "1: "}, // a blank cannot start a text
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusedWhileTyping(*c.table, QString::fromLatin1(c.typed)), QString::fromLatin1(c.refused))
            << c.typed;
}

TEST(FreqCheck, SpecialKeysAndPositionsWithoutRules) {
    const FreqKeyTable v = freqKeyTableFor(vhf());
    for (int pos = 1; pos <= 9; ++pos) EXPECT_EQ(judgeFreqKey(v, 8, QString(), pos, QString()), FreqKey::Accept);
    EXPECT_EQ(judgeFreqKey(v, 13, QStringLiteral("157"), 4, QString()), FreqKey::Enter);
    // Past the last position anything goes: the box's length limit governs.
    EXPECT_EQ(judgeFreqKey(v, 'x', QStringLiteral("157.0000"), 9, QString()), FreqKey::Accept);
    // Ctrl+C and Ctrl+V are characters like any other where a rule stands.
    EXPECT_EQ(judgeFreqKey(v, 3, QString(), 1, QString()), FreqKey::Refuse);
    EXPECT_EQ(judgeFreqKey(v, 22, QStringLiteral("157"), 4, QString()), FreqKey::Refuse);
    // The raster digit is judged by the box of the side typed, not by `frq`.
    EXPECT_EQ(judgeFreqKey(v, '5', QStringLiteral("157.000"), 8, QStringLiteral("157.002")), FreqKey::Accept);
    EXPECT_EQ(judgeFreqKey(v, '5', QStringLiteral("157.002"), 8, QStringLiteral("157.000")), FreqKey::Refuse);
}

TEST(FreqCheck, VloLeadingBlankMovesTheRulesOnePlace) {
    const FreqKeyTable l = freqKeyTableFor(vlo());
    const QString blank41 = QStringLiteral(" 41.002");
    // p = 0: in front of the blank, unchecked.
    EXPECT_EQ(judgeFreqKey(l, 'x', blank41, 1, blank41), FreqKey::Accept);
    EXPECT_EQ(judgeFreqKey(l, '4', QStringLiteral(" "), 2, QString()), FreqKey::Accept);
    EXPECT_EQ(judgeFreqKey(l, '2', QStringLiteral(" "), 2, QString()), FreqKey::Refuse);
    // The raster digit reads the digit before it in the shifted form too.
    EXPECT_EQ(judgeFreqKey(l, '5', blank41, 8, blank41), FreqKey::Accept);
    EXPECT_EQ(judgeFreqKey(l, '0', blank41, 8, blank41), FreqKey::Refuse);
    EXPECT_EQ(judgeFreqKey(l, '0', blank41, 8, QStringLiteral(" 41.000")), FreqKey::Accept);
    // An eighth character of an unshifted VLO text is unchecked.
    EXPECT_EQ(judgeFreqKey(l, '9', QStringLiteral("41.0025"), 8, QStringLiteral("41.0025")), FreqKey::Accept);
}

TEST(FreqCheck, WholeTextChecks) {
    const BandProfile l = vlo();
    struct Case {
        const BandProfile* band;
        const char* text;
        bool accepted;
        const char* after;
    };
    const Case cases[] = {
        // value test, rounded half to even
        {&vhf(), "137.5000", true, "137.5000"},
        {&vhf(), "137.4999", false, "137.4999"},
        {&vhf(), "174.5000", true, "174.5000"},
        {&vhf(), "174.5025", false, "174.5025"},
        {&vhf(), "130.0000", false, "130.0000"},
        {&vhf(), "137.0000", false, "137.0000"},
        {&uhf(), "402.5000", false, "402.5000"},
        {&uhf(), "402.5025", true, "402.5025"},
        {&uhf(), "512.5000", true, "512.5000"},
        {&uhf(), "512.5025", false, "512.5025"},
        {&vhf(), "", false, ""},
        {&vhf(), "99999999999999999999", false, "99999999999999999999"},
        // the limits judge the text as it is formatted, the one the channel keeps
        {&uhf(), "402.500007", false, "402.500007"},
        {&uhf(), "402.50251", true, "402.5025"},
        {&vhf(), "174.500001", true, "174.5000"},
        {&vhf(), "137.49999", true, "137.5000"},
        // the form
        {&vhf(), "157", true, "157.0000"},
        {&vhf(), "157.1", true, "157.1000"},
        {&vhf(), " 157.1 ", true, "157.1000"},
        {&vhf(), "0157.0025", true, "157.0025"},
        {&vhf(), "157.00251", true, "157.0025"},
        {&vhf(), "157.00049", true, "157.0005"},
        // the last digit: a formatted text keeps its form when refused
        {&vhf(), "157.0003", false, "157.0003"},
        {&vhf(), "157.00", true, "157.0000"},
        {&vhf(), "157.1234", false, "157.1234"},
        // a text that is no plain number is refused as it stands
        {&vhf(), "1 50", false, "1 50"},
        {&vhf(), "157.0.0", false, "157.0.0"},
        {&vhf(), "157a", false, "157a"},
        {&vhf(), "+157", false, "+157"},
        // VLO: seven characters, "00.0000"
        {&l, "41.0025", true, "41.0025"},
        {&l, "41.0023", false, "41.0023"},
        {&l, "41.00251", true, "41.0025"},
        {&l, "41.00259", true, "41.0025"},
        // what follows the seventh character is dropped unread; the seven judge
        {&l, "41.0000b", true, "41.0000"},
        {&l, "41.0025.", true, "41.0025"},
        {&l, " 41.0000x", true, "41.0000"},
        {&l, "41.0023b", false, "41.0023"},
        {&l, "4b.0000x", false, "4b.0000x"},
        {&l, "41", true, "41.0000"},
        {&l, " 41.0025", true, "41.0025"},
        {&l, "41.0000 ", true, "41.0000"},
        {&l, "50.5000", true, "50.5000"},
        {&l, "50.5025", false, "50.5025"},
        {&l, "29.5000", true, "29.5000"},
        {&l, "29.4975", false, "29.4975"},
        {&l, "30.0000", true, "30.0000"},
        // only the seven characters that are formatted count for the limits
        {&l, "00000041", false, "00000041"},
        {&l, "0000000000000000075", false, "0000000000000000075"},
        {&l, "041.00001", true, "41.0000"},
    };
    for (const Case& c : cases) {
        const FreqTextCheck r = checkFreqText(*c.band, QString::fromLatin1(c.text));
        EXPECT_EQ(r.accepted, c.accepted) << c.text;
        EXPECT_EQ(r.text, QString::fromLatin1(c.after)) << c.text;
    }
}
