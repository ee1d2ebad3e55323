/*
 * Checks the value codecs used by channel lines and grid cells against tables of exact inputs and
 * outputs. They are octal text read and written, the scan field in its positional file form and
 * its digit-named cell form, the number at the start of a text, half-even rounding, the tone list
 * and the mode vocabulary. Each case keeps edge input in view: empty text, stray blanks and
 * letters, values outside a range, and indexes before or past a list.
 */
#include "editors/pattern/data/ValueCodes.h"

#include "editors/pattern/data/ToneList.h"

#include <gtest/gtest.h>

using namespace pattern;

// Every case checks two readers that must agree, one giving a number and one its decimal text.
// Digits 8 and 9 are taken at their face value: "18" gives 1*8+8 = 16 and "019" gives 1*8+9 = 17.
// Any blank, sign or letter gives 0. "17777777777" is 2^31-1, and one octal step above it gives 0,
// not a wrapped value.
TEST(FromOct, ReadsOctalDigitsAndGivesZeroForAnythingElse) {
    struct Case {
        const char* text;
        qint32 value;
    };
    const Case cases[] = {
        {"", 0},
        {"017", 15},
        {"777", 511},
        {"7a", 0},
        {" 12", 0},
        {"18", 16},
        {"019", 17},
        {"000", 0},
        {"-1", 0},
        {"12 ", 0},
        {"0000000000000017", 15},
        {"17777777777", 2147483647}, // the largest value that fits
        {"20000000000", 0},          // one past the signed 32-bit range
        {"777777777777777777777", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromOctValue(c.text), c.value) << c.text;
        EXPECT_EQ(octalToDecimalText(c.text), QByteArray::number(c.value)) << c.text;
    }
}

// Output is padded to three digits, so 8 becomes "010". 512 is 8^3, so it needs four. -1 comes out
// as "177777", which is 65535 in octal, the 16-bit pattern of -1.
TEST(ToOct, WritesAtLeastThreeOctalDigits) {
    EXPECT_EQ(toOctalText(0), "000");
    EXPECT_EQ(toOctalText(8), "010");
    EXPECT_EQ(toOctalText(19), "023");
    EXPECT_EQ(toOctalText(511), "777");
    EXPECT_EQ(toOctalText(512), "1000");
    EXPECT_EQ(toOctalText(-1), "177777");
}

// Each of the first five positions that holds a nonzero digit sets the bit of that position,
// whatever the digit is. "1_3__" sets bits 0 and 2 for 5, and "9____" gives 1. A sixth position is
// not counted, so "__3__5" gives only 4.
TEST(GetScan, CountsPositionsHoldingANonZeroDigit) {
    struct Case {
        const char* text;
        qint16 bits;
    };
    const Case cases[] = {
        {"LOCK ", 0}, {"1_3__", 5}, {"12345", 31}, {"9____", 1},  {"_____", 0},
        {"", 0},      {"12", 3},    {"0_0_0", 0},  {"__3__5", 4}, {"L ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(scanBitsOfField(c.text), c.bits) << c.text;
}

// Bit i shows digit i+1 at position i and an underscore otherwise. 18 = 2 + 16 shows "_2__5". Zero
// alone shows "LOCK ". 32 sets only bit 5, which has no position, so it shows five underscores
// rather than "LOCK ".
TEST(GetScanStr, ShowsListDigitsOrLock) {
    EXPECT_EQ(scanText(0), "LOCK ");
    EXPECT_EQ(scanText(5), "1_3__");
    EXPECT_EQ(scanText(16), "____5");
    EXPECT_EQ(scanText(31), "12345");
    EXPECT_EQ(scanText(18), "_2__5");
    EXPECT_EQ(scanText(32), "_____"); // bits above list 5 are not shown
}

// Unlike the file form, a cell names lists by digit value, not by position. "_2" sets bit 1 for 2,
// and "12345 " gives 31.
TEST(ParseScanStr, ReadsTheListsNamedAndIgnoresOtherCharacters) {
    struct Case {
        const char* text;
        qint16 bits;
    };
    const Case cases[] = {
        {"LOCK ", 0},
        {"  LOCK", 0},
        {"1_3__", 5},
        {"_____", 0},
        {"", 0},
        {"_2", 2},
        {"12345 ", 31},
        // Characters that name no list are ignored instead of shifting by
        // their code: a blank, a letter, 0 and digits above 5.
        {"1 3", 5},
        {"1x3", 5},
        {"0", 0},
        {"9_2", 2},
        {"LOCKED", 0},
        // A list named twice counts once.
        {"11", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(scanBitsOfCell(c.text), c.bits) << c.text;
}

// The typed digit d adds bit d-1 to the bits passed in: 1 with '3' gives 1|4 = 5. '0', a digit
// above 5 or a letter returns the bits unchanged.
TEST(AddScanBit, AddsTheTypedListWithoutStoring) {
    EXPECT_EQ(addScanKey(1, '3'), 5);
    EXPECT_EQ(addScanKey(0, '5'), 16);
    EXPECT_EQ(addScanKey(6, '1'), 7);
    EXPECT_EQ(addScanKey(6, '0'), 6);
    EXPECT_EQ(addScanKey(6, '9'), 6);
    EXPECT_EQ(addScanKey(6, 'a'), 6);
}

// Blanks, tabs, CR and LF are skipped even between digits, so "1 2" reads 12 and "\t12\n3" reads
// 123. Reading stops at the first other character: "64RX" gives 64 and "3.5.1" gives 3.5. A text
// that starts with a letter, such as "GD1", gives 0.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},        {"abc", 0}, {"005", 5}, {" 41.0000", 41}, {"174.0125", 174.0125}, {"1 2", 12}, {"64RX", 64},
        {"3.5.1", 3.5}, {"-5", -5}, {"+7", 7},  {"\t12\n3", 123}, {"12\r", 12},           {"GD1", 0},  {".5", 0.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

// Exact halves go to the even integer, so 0.5 gives 0 and 1.5 and 2.5 both give 2. Other fractions
// round to the nearest integer, so 2.6 gives 3.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(2.6), 3);
}

// Indexes 0-31, 32-46 and 47-62 are three separate ascending runs, and 63 is "Off". Values are
// kept in tenths of a hertz, so index 45 holds 630, which is 63.0 Hz. The round trip appends two
// blanks, so indexOf has to accept trailing blanks.
TEST(ToneList, HoldsThreeRunsOfTonesAndOff) {
    EXPECT_EQ(ToneList::text(0), "67.0");
    EXPECT_EQ(ToneList::text(11), "100.0");
    EXPECT_EQ(ToneList::text(31), "203.5");
    EXPECT_EQ(ToneList::text(32), "33.0");
    EXPECT_EQ(ToneList::text(46), "69.4");
    EXPECT_EQ(ToneList::text(47), "159.8");
    EXPECT_EQ(ToneList::text(62), "250.3");
    EXPECT_EQ(ToneList::text(63), "Off");
    EXPECT_EQ(ToneList::tenthsOfHz(45), 630);

    // Within each run the tones ascend.
    for (const auto& [first, last] : {std::pair{0, 31}, {32, 46}, {47, 62}}) {
        for (int i = first; i < last; ++i) EXPECT_LT(ToneList::tenthsOfHz(i), ToneList::tenthsOfHz(i + 1)) << i;
    }
    for (int i = 0; i < ToneList::kCount; ++i) EXPECT_EQ(ToneList::indexOf(ToneList::text(i) + "  "), i);
}

// Every index below 0 or above 63 reports false, empty text and 0 tenths. Empty text and a tone
// not in the list give no index.
TEST(ToneList, IndexesOutsideTheListAreHandledSafely) {
    for (int index : {-1, -100, 64, 1000}) {
        EXPECT_FALSE(ToneList::contains(index));
        EXPECT_EQ(ToneList::text(index), QString());
        EXPECT_EQ(ToneList::tenthsOfHz(index), 0);
    }
    EXPECT_FALSE(ToneList::indexOf("").has_value());
    EXPECT_FALSE(ToneList::indexOf("68.0").has_value());
}

// The code is index+1 in two digits: 8 gives "09" and 63 gives "64". Below zero, -1 gives "00" and
// -6 gives "-05".
TEST(ToneList, LineCodeIsTheIndexPlusOneInTwoDigits) {
    EXPECT_EQ(ToneList::lineCode(0), "01");
    EXPECT_EQ(ToneList::lineCode(8), "09");
    EXPECT_EQ(ToneList::lineCode(63), "64");
    EXPECT_EQ(ToneList::lineCode(-1), "00");
    EXPECT_EQ(ToneList::lineCode(-6), "-05");
}

// 1 and 7 both give 'w'. The item data 110 and 119 are the character codes of 'n' and 'w'. The
// grid list runs in the other order from the item list, with wide at 0.
TEST(Mode, VocabularyOfTheModeField) {
    EXPECT_EQ(Mode::letter(0), 'n');
    EXPECT_EQ(Mode::letter(1), 'w');
    EXPECT_EQ(Mode::letter(7), 'w');
    EXPECT_EQ(Mode::itemText(0), "Narrow");
    EXPECT_EQ(Mode::itemText(1), "Wide");
    EXPECT_EQ(Mode::itemData(0), 110);
    EXPECT_EQ(Mode::itemData(1), 119);
    EXPECT_EQ(Mode::gridListText(0), "wide");
    EXPECT_EQ(Mode::gridListValue(0), "w");
    EXPECT_EQ(Mode::gridListText(1), "narrow");
    EXPECT_EQ(Mode::gridListValue(1), "n");
}
