/*
 * Tests FieldText, the ten-byte space-padded text field, plus the ChannelRecord stored form and
 * the ChannelTable of rows. The record test sets every field, round-trips it through toStored and
 * fromStored, and checks two little-endian fields by byte offset. The table test changes one row's
 * transmit side and reads txFollowsRx after each update call, so the flag is only expected to
 * change once an update runs.
 */
#include "editors/pattern/data/ChannelRecord.h"

#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/DefaultsFile.h"

#include <gtest/gtest.h>

using namespace pattern;

TEST(FieldText, KeepsTenCharactersSpacePadded) {
    EXPECT_EQ(FieldText().bytes(), "          ");
    EXPECT_EQ(FieldText("CHAN 12").bytes(), "CHAN 12   ");
    // Given eleven characters, only the first ten are kept.
    EXPECT_EQ(FieldText("ABCDEFGHIJK").bytes(), "ABCDEFGHIJ");
    EXPECT_EQ(FieldText(" 41.0000").trimmed(), "41.0000");
    EXPECT_EQ(FieldText("CHAN 12").left(9), "CHAN 12  ");
    // left pads with blanks past ten as well: three letters asked for twelve give nine blanks.
    EXPECT_EQ(FieldText("abc").left(12), "abc       ");
    // Comparison looks at all ten characters.
    EXPECT_NE(FieldText(" 41.0000"), FieldText("41.0000"));
    EXPECT_EQ(FieldText("41.0000"), FieldText("41.0000   "));
}

TEST(ChannelRecord, StoredFormRoundTripsEveryField) {
    ChannelRecord r;
    r.portMenuIndex = 3;
    r.scanBits = 31;
    r.description = FieldText("MARINE 16");
    r.mode = 0;
    r.rxFreq = FieldText(" 41.0025");
    r.rxTone = -1;
    r.rxCode = 511;
    r.txFreq = FieldText("450.1250");
    r.txTone = 62;
    r.txCode = 19;
    r.flags = -2;

    const QByteArray stored = r.toStored();
    ASSERT_EQ(stored.size(), ChannelRecord::kStoredSize);
    EXPECT_EQ(stored.mid(26, 2), QByteArray::fromHex("ffff")); // -1, little-endian
    EXPECT_EQ(stored.mid(28, 2), QByteArray::fromHex("ff01")); // 511
    EXPECT_EQ(ChannelRecord::fromStored(stored), r);
    EXPECT_EQ(ChannelRecord::fromStored(stored + "tail"), r);
    // Forty-five bytes is one short of a whole record, so no record is read.
    EXPECT_FALSE(ChannelRecord::fromStored(stored.left(45)).has_value());
}

TEST(ChannelTable, TxFollowsRxComparesTheTransmitSideWithTheReceiveSide) {
    // Two bands of 203 rows each: valid places are bands 0 and 1, rows 0 to 202.
    ChannelTable table(2, 203);
    EXPECT_TRUE(table.contains(1, 202));
    EXPECT_FALSE(table.contains(1, 203));
    EXPECT_FALSE(table.contains(2, 0));
    EXPECT_FALSE(table.contains(-1, 0));

    ChannelRecord& r = table.at(0, 4);
    r.rxFreq = r.txFreq = FieldText("157.0000");
    r.rxTone = r.txTone = 63;
    table.updateTxFollowsRx(0, 4);
    EXPECT_TRUE(table.txFollowsRx(0, 4));

    r.txTone = 5;
    table.updateTxFollowsRx(0, 4);
    EXPECT_FALSE(table.txFollowsRx(0, 4));

    r.txTone = 63;
    r.txFreq = FieldText("157.0000 "); // blanks count: same ten characters
    table.updateTxFollowsRxRows(0, 202);
    EXPECT_TRUE(table.txFollowsRx(0, 4));
    r.txFreq = FieldText(" 157.0000");
    table.updateTxFollowsRxRows(0, 202);
    EXPECT_FALSE(table.txFollowsRx(0, 4));

    // Outside the table nothing is read or written.
    table.setTxFollowsRx(5, 5, true);
    EXPECT_FALSE(table.txFollowsRx(5, 5));
}
