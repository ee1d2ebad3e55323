// Frames, the image a save writes and the reader a file open runs, checked as
// literal bytes; and the text bytes the unit and the files use.
#include "editors/satcom/SatcomFile.h"
#include "editors/satcom/SatcomRecord.h"
#include "editors/satcom/SatcomText.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace satcom;

using testsupport::fileBytes;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

struct FrameCase {
    const char* name;
    QByteArray frame;
    QByteArray expected;
};

// A data frame is 0xC8, the list's letter, the row number as one byte, an address's flags byte,
// the text and 0xC9. For example, flags 41 give 0x29 and row 10 gives 0x0A. Empty text adds no
// bytes. A control frame is just 0xC8, its letter and 0xC9.
TEST(SatcomFrames, EachLetterIsWrittenByteForByte) {
    const FrameCase cases[] = {
        {"phone row 1", dataFrame(ListKind::PhoneNumbers, 1, "123"), hex("C85001313233C9")},
        {"address row 3, flags 41", dataFrame(ListKind::Addresses, 3, "a@b.c", 41), hex("C84103296140622E63C9")},
        {"description row 10", dataFrame(ListKind::Descriptions, 10, "Bob"), hex("C84E0A426F62C9")},
        {"message row 2, empty text", dataFrame(ListKind::Messages, 2, ""), hex("C84D02C9")},
        {"address flags -33 as its low byte", dataFrame(ListKind::Addresses, 1, "x", -33), hex("C84101DF78C9")},
        {"download", controlFrame(kDownloadLetter), hex("C844C9")},
        {"upload", controlFrame(kUploadLetter), hex("C855C9")},
        {"end", controlFrame(kEndLetter), hex("C84FC9")},
    };
    // Comparing the hex forms makes a failure print both frames as spaced hex bytes.
    for (const FrameCase& c : cases) EXPECT_EQ(c.frame.toHex(' '), c.expected.toHex(' ')) << c.name;
}

// Sets rows in all four lists as a shared baseline: message 3 holds a CR LF, and address 2 has
// flags 45.
SatcomLists sampleLists() {
    SatcomLists lists;
    lists.phoneNumbers[0] = "123";
    lists.phoneNumbers[9] = "+44";
    lists.descriptions[0] = "Home";
    lists.storeMessage(3, "Hi\r\nthere");
    lists.addresses[1] = AddressRow{"a@b.c", 45};
    return lists;
}

// Lists go in the order phones, descriptions, messages, addresses, and rows within a list by
// position, so phone 10 comes before description 1. The message's CR LF is saved as one blank, and
// flags 45 are written as 0x2D.
TEST(SatcomImage, FramesGoInListOrderThenPositionOrder) {
    const QByteArray expected = hex("C85001313233C9") + hex("C8500A2B3434C9") + hex("C84E01486F6D65C9") +
                                QByteArray("\xC8M\x03Hi there\xC9") +
                                QByteArray("\xC8"
                                           "A\x02\x2D"
                                           "a@b.c\xC9");
    EXPECT_EQ(buildSatcomImage(sampleLists()).toHex(' '), expected.toHex(' '));
}

// Only empty rows are left out. A description of three blanks is written, at row byte 5 for array
// position 4, because row numbers are positions plus one.
TEST(SatcomImage, AllRowsEmptyGivesNoBytesAndBlanksOnlyTextsAreWritten) {
    SatcomLists lists;
    EXPECT_TRUE(buildSatcomImage(lists).isEmpty());
    lists.descriptions[4] = "   ";
    EXPECT_EQ(buildSatcomImage(lists), QByteArray("\xC8N\x05   \xC9"));
}

// Phone rows of a fresh list set after reading `image`; other rows must stay.
struct ReadCase {
    const char* name;
    QByteArray image;
    // Missing entries stay empty strings, so {} means no phone row was read at all.
    std::array<QString, kPhoneRows> phones;
};

// An invalid frame is dropped and reading goes on with the next 0xC8. A NUL byte between frames
// stops the reading entirely, a repeated row keeps the later text, and an unterminated final frame
// is lost.
TEST(SatcomReader, DecodesFramesAndSkipsWhatIsNoFrame) {
    const QByteArray p1 = "\xC8P\x01"
                          "111\xC9";
    const QByteArray p2 = "\xC8P\x02"
                          "222\xC9";
    const ReadCase cases[] = {
        {"bytes and a CR LF before a 0xC8 are skipped", "xy" + p1 + "\r\n" + p2, {"111", "222"}},
        {"lower-case letter",
         "\xC8p\x01"
         "111\xC9" +
             p2,
         {"", "222"}},
        {"index 0 is a zero byte, which ends the reading", hex("C85000313131C9") + p2, {}},
        {"index 11",
         "\xC8P\x0B"
         "111\xC9" +
             p2,
         {"", "222"}},
        {"header cut by the 0xC9", "\xC8P\xC9" + p2, {"", "222"}},
        {"letter cut by the 0xC9", "\xC8\xC9" + p2, {"", "222"}},
        {"a record without 0xC8", "junk\xC9" + p2, {"", "222"}},
        {"control frames ignored",
         "\xC8"
         "D\xC9\xC8O\xC9\xC8U\xC9" +
             p2,
         {"", "222"}},
        {"two frames for one row: the later wins",
         p1 + "\xC8P\x01"
              "999\xC9",
         {"999"}},
        {"last frame without 0xC9 dropped",
         p1 + "\xC8P\x02"
              "222",
         {"111"}},
        {"a NUL ends the reading", p1 + QByteArray(1, '\0') + p2, {"111"}},
        {"a NUL inside a frame drops it",
         QByteArray("\xC8P\x01"
                    "1") +
             QByteArray(1, '\0') + "1\xC9" + p2,
         {}},
        {"0xC8 inside a text is a character",
         "\xC8P\x01"
         "1\xC8"
         "2\xC9",
         {QString("1") + QChar(0xC8) + "2"}},
    };
    // Each case reads into fresh lists, so every expected row comes from that image alone.
    for (const ReadCase& c : cases) {
        SatcomLists lists;
        readSatcomImage(lists, c.image);
        EXPECT_EQ(lists.phoneNumbers, c.phones) << c.name;
    }
}

// result is applyRecord's return value: 1 for a data-frame letter whether or not anything is
// stored, -1 for the end frame, and 0 for any other letter or a record without 0xC8. stores says
// whether the lists changed.
struct RecordCase {
    const char* name;
    QByteArray record;
    int result;
    bool stores;
};

// Unlike readSatcomImage, applyRecord still stores a frame after a leading zero byte. A zero flags
// byte is accepted, but a zero byte in the text rejects the frame.
TEST(SatcomReader, EachRecordGivesTheUploadItsResult) {
    const RecordCase cases[] = {
        {"data frame",
         "\xC8P\x01"
         "1\xC9",
         1, true},
        {"data frame after CR LF",
         "\r\n\xC8P\x01"
         "1\xC9",
         1, true},
        {"index 0 stores nothing", hex("C8500031C9"), 1, false},
        {"index 12 stores nothing",
         "\xC8P\x0C"
         "1\xC9",
         1, false},
        {"address cut before its flags",
         "\xC8"
         "A\x01\xC9",
         1, false},
        {"zero byte in the text stores nothing", hex("C85001310032C9"), 1, false},
        {"address flags 0 are stored", hex("C841010061C9"), 1, true},
        {"address flags 0 and a zero byte in the text", hex("C84101006100C9"), 1, false},
        {"zero byte before the frame", hex("00C850013132C9"), 1, true},
        {"end frame", "\xC8O\xC9", -1, false},
        {"other letter",
         "\xC8X\x01"
         "1\xC9",
         0, false},
        {"lower case",
         "\xC8p\x01"
         "1\xC9",
         0, false},
        {"no 0xC8",
         "P\x01"
         "1\xC9",
         0, false},
    };
    for (const RecordCase& c : cases) {
        SatcomLists lists;
        EXPECT_EQ(applyRecord(lists, c.record), c.result) << c.name;
        // Equality with default lists is how the test sees that nothing was stored.
        EXPECT_EQ(lists == SatcomLists{}, !c.stores) << c.name;
    }
}

// Description index 11 and address index 6 are dropped, while 10 and 5 land at positions 9 and 4.
// An address's flags byte 0x01 is read back as flags 1.
TEST(SatcomReader, OtherListsAndTheirLimits) {
    SatcomLists lists;
    readSatcomImage(lists, QByteArray("\xC8N\x0B"
                                      "eleven\xC9"
                                      "\xC8"
                                      "A\x06\x21"
                                      "six\xC9"
                                      "\xC8N\x0A"
                                      "ten\xC9"
                                      "\xC8"
                                      "A\x05\x01"
                                      "five\xC9"));
    SatcomLists expected;
    expected.descriptions[9] = "ten";
    expected.addresses[4] = AddressRow{"five", 1};
    EXPECT_EQ(lists, expected);
}

// Reading merges into the lists it is given: rows absent from the image keep their old values.
TEST(SatcomReader, AFileOfOnePhoneRowChangesOnlyThatRow) {
    SatcomLists lists = sampleLists();
    SatcomLists expected = lists;
    readSatcomImage(lists, QByteArray("\xC8P\x03"
                                      "555\xC9"));
    expected.phoneNumbers[2] = "555";
    EXPECT_EQ(lists, expected);
}

// Flags 0 are written as 33 (0x21). Other flags keep their low byte, so 200 becomes 0xC8 and -33
// becomes 0xDF, since -33 + 256 = 223.
TEST(SatcomImage, AddressFlagsZeroAreWrittenAs33AndOtherFlagsAsTheyAre) {
    const struct {
        int flags;
        char written;
    } cases[] = {{0, 0x21}, {33, 0x21}, {45, 0x2D}, {200, char(200)}, {-33, char(0xDF)}};
    for (const auto& c : cases) {
        SatcomLists lists;
        lists.addresses[0] = AddressRow{"x", c.flags};
        EXPECT_EQ(buildSatcomImage(lists).toHex(' '), (QByteArray("\xC8"
                                                                  "A\x01") +
                                                       c.written + "x\xC9")
                                                          .toHex(' '))
            << c.flags;
    }
}

TEST(SatcomFile, OnlyARegularFileOfAtMostOneMebibyteOpens) {
    testsupport::ScopedCurrentDir dir;
    const QByteArray frame = "\xC8P\x01"
                             "1\xC9";
    // The padding fills each file to exactly the bound or one byte over it. The 'x' bytes after
    // the frame contain no 0xC8, so they add no rows.
    for (const auto& [name, size] : {std::pair{"at-bound.944", kMaxFileBytes}, {"over-bound.944", kMaxFileBytes + 1}}) {
        QFile file(dir.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(frame + QByteArray(size - frame.size(), 'x'));
    }
    // A symbolic link to an endless device, and a FIFO with no writer on which a plain open would
    // wait, are both paths that must be refused.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.944")));
    const QByteArray fifo = QFile::encodeName(dir.file("pipe.944"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    const struct {
        const char* name;
        QString path;
        bool opens;
    } cases[] = {
        {"a file of the bound", dir.file("at-bound.944"), true},
        {"a file just over the bound", dir.file("over-bound.944"), false},
        {"a link to a device", dir.file("zero.944"), false},
        {"a FIFO", dir.file("pipe.944"), false},
        {"a folder", dir.path(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The read runs on another thread, so an open that blocks can be detected by the timeout
        // instead of hanging the test.
        auto reading = std::async(std::launch::async, [&] {
            SatcomLists lists = sampleLists();
            const bool opened = readSatcomFile(c.path, lists);
            return std::pair{opened, lists};
        });
        // Two seconds is the limit before the read counts as blocked.
        const bool returned = reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        if (!returned) {
            // Let a blocked opening of the FIFO through: a writer comes and goes.
            const int fd = ::open(fifo.constData(), O_WRONLY);
            if (fd >= 0) ::close(fd);
        }
        EXPECT_TRUE(returned) << "the open blocked";
        // The future's get (and its destructor) wait for the thread, so the writer must release a
        // blocked FIFO open before this point.
        const auto [opened, lists] = reading.get();
        EXPECT_EQ(opened, c.opens);
        SatcomLists expected = sampleLists();
        // Only the file at the bound changes anything: its one frame sets phone row 1 to "1".
        if (c.opens) expected.phoneNumbers[0] = "1";
        EXPECT_EQ(lists, expected) << "a file that does not open changes nothing";
    }
}

// The CR LF is saved as a blank, so after reading, both fullText and rowText are "AB CD" and the
// line break does not come back.
TEST(SatcomFile, ATwoLineMessageIsSavedWithABlankAndReadBackIntoBothTexts) {
    testsupport::ScopedCurrentDir dir;
    SatcomLists lists;
    lists.storeMessage(1, "AB\r\nCD");
    ASSERT_TRUE(writeSatcomFile(dir.file("m.944"), lists));
    EXPECT_EQ(fileBytes(dir.file("m.944")), QByteArray("\xC8M\x01"
                                                       "AB CD\xC9"));
    SatcomLists read;
    ASSERT_TRUE(readSatcomFile(dir.file("m.944"), read));
    EXPECT_EQ(read.messages[0].fullText, "AB CD");
    EXPECT_EQ(read.messages[0].rowText, "AB CD");
}

// The 80 characters survive buildSatcomImage and readSatcomImage unchanged in both texts.
TEST(SatcomFile, AnEightyCharacterMessageIsKeptWhole) {
    SatcomLists lists;
    const QString message = QString(79, u'x') + u'!';
    lists.storeMessage(10, message);
    SatcomLists read;
    readSatcomImage(read, buildSatcomImage(lists));
    EXPECT_EQ(read.messages[9].rowText, message);
    EXPECT_EQ(read.messages[9].fullText, message);
}

TEST(SatcomFile, WriteReadWriteGivesTheSameBytes) {
    SatcomLists lists = sampleLists();
    lists.descriptions[3] = "  a  ";
    QString everyByte;
    // Bytes 1 to 255 except 0xC9: a NUL would end the reading, and 0xC9 ends a frame.
    for (int b = 1; b < 256; ++b)
        if (b != 0xC9) everyByte += charFromByte(static_cast<unsigned char>(b));
    lists.storeMessage(7, everyByte);
    lists.addresses[4] = AddressRow{"z", 200};
    const QByteArray first = buildSatcomImage(lists);
    SatcomLists read;
    readSatcomImage(read, first);
    EXPECT_EQ(buildSatcomImage(read), first);
}

// The 500-byte file is replaced by just the new 5-byte frame, with nothing of the old tail left.
TEST(SatcomFile, SavingOverALongerFileLeavesOnlyTheNewImage) {
    testsupport::ScopedCurrentDir dir;
    const QString path = dir.file("unit.944");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'x'));
    }
    SatcomLists lists;
    lists.phoneNumbers[0] = "1";
    ASSERT_TRUE(writeSatcomFile(path, lists));
    EXPECT_EQ(fileBytes(path), QByteArray("\xC8P\x01"
                                          "1\xC9"));
}

// A write into a missing folder returns false, and a failed read returns false and leaves the
// lists exactly as they were.
TEST(SatcomFile, AFailedSaveKeepsTheOldFileAndAMissingFileChangesNothing) {
    testsupport::ScopedCurrentDir dir;
    SatcomLists lists = sampleLists();
    EXPECT_FALSE(writeSatcomFile(dir.file("no-such-folder/unit.944"), lists));
    const SatcomLists before = lists;
    EXPECT_FALSE(readSatcomFile(dir.file("missing.944"), lists));
    EXPECT_EQ(lists, before);
}

// The cut is at the first dot anywhere in the path, even in a folder name, so "/my.data/unit1.944"
// gives "/my". A path without a dot is kept whole.
TEST(SatcomFile, PresetNameIsCutBeforeTheFirstDotOfThePath) {
    EXPECT_EQ(presetFileName("/data/unit1.944"), "/data/unit1");
    EXPECT_EQ(presetFileName("/my.data/unit1.944"), "/my");
    EXPECT_EQ(presetFileName("/data/unit1"), "/data/unit1");
    EXPECT_EQ(presetFileName(""), "");
}

TEST(SatcomText, EveryByteIsOneCharacterAndBack) {
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        const QString text = textFromBytes(one);
        ASSERT_EQ(text.size(), 1) << b;
        EXPECT_EQ(bytesFromText(text), one) << b;
    }
    // Bytes the table gives no character, such as 0x81, keep their own code point.
    EXPECT_EQ(textFromBytes("\x80\x81\x9F\xE9"), QString::fromUtf8("\u20AC\u0081\u0178\u00E9"));
}

// Every byte a file or the unit brings shows as a character a font draws,
// each as one of its own, and comes back from what is shown; a control
// byte's mark is nothing a user can type.
TEST(SatcomText, EveryByteShowsVisibleAndComesBack) {
    // Collects each shown character so the test can check that no two bytes share a mark.
    QSet<QChar> marks;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const QString text = textFromBytes(QByteArray(1, static_cast<char>(b)));
        const QString shown = shownText(text);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_NE(shown[0].category(), QChar::Other_Control);
        EXPECT_NE(shown[0].category(), QChar::Other_NotAssigned);
        EXPECT_FALSE(marks.contains(shown[0]));
        marks.insert(shown[0]);
        EXPECT_EQ(textFromShown(shown), text);
        EXPECT_EQ(messageFromShown(messageShown(text)), text);
        // Only characters replaced by a mark reach this branch. Such a mark can neither be typed
        // nor kept in a row, so it never enters as text.
        if (shown != text) {
            EXPECT_FALSE(isTypeable(shown[0]));
            EXPECT_FALSE(isRowCharacter(text[0]));
        }
    }
    const QString undefined = textFromBytes("\x81\x8D\x8F\x90\x9D");
    // The five bytes without a character are shown as U+2460 to U+2464, in byte order.
    EXPECT_EQ(shownText(undefined), QStringLiteral("\u2460\u2461\u2462\u2463\u2464"));
}

TEST(SatcomText, CharactersThatBreakFramesOrHaveNoByteAreNotTypeable) {
    // É and È are dropped as characters that break frames, and Ж and the emoji as having no byte,
    // while é and € stay.
    EXPECT_EQ(typeableOnly(QString::fromUtf8("aÉbÈc€dЖe😀f")), QString::fromUtf8("abc€def"));
    EXPECT_TRUE(isTypeable(u'é'));
    EXPECT_FALSE(isTypeable(QChar(0x0416)));
}

// What the user may put into a row or a message in any way: no control
// character but a message's line breaks, which become CR LF.
TEST(SatcomText, RowsAndMessagesTakeNoControlBytes) {
    // Covers NUL, other C0 controls, tab, DEL and the bytes without a character.
    const QString controls = QString(QChar(0)) + "\x01\x1B\t\x7F" + textFromBytes("\x81\x8D\x8F\x90\x9D");
    struct Case {
        QString text;
        QString row;
        QString message;
    };
    // A row keeps no control character at all. A message turns each CR, LF or CR LF into one CR
    // LF, so "\n\r" becomes two breaks, while é, the no-break space and € pass.
    const Case cases[] = {
        {"a" + controls + "b", "ab", "ab"},
        {"a\rb\nc\r\nd\n\re", "abcde", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        {QString::fromUtf8("É é\u00A0€È"), QString::fromUtf8(" é\u00A0€"), QString::fromUtf8(" é\u00A0€")},
        {"\r", "", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(typeableRowText(c.text), c.row);
        EXPECT_EQ(typeableMessageText(c.text), c.message);
    }
}

} // namespace
