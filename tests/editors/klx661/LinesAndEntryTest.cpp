// KLX-661 lines and frequency entry: the band choice at 88 MHz, tones and
// codes as read, and the keystroke table and checks of the 66-88 MHz band,
// in the side panel and in the in-place editor.

#include "Klx661Fixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/FreqTextCases.h"

using namespace klx661test;
using pattern::LineTarget;

using klx661::klx661Profile;

namespace {

const QByteArray kVhfLine = "001 CHAN 1    157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ";

// Reads `text` into a fresh table with `band` current (-1: as a file of this
// one line, which goes into the band it belongs to).
struct Read {
    pattern::ChannelTable table{3, 201};
    int band = -1;
    int row = 0;
    explicit Read(const QByteArray& text, int currentBand = -1) {
        if (currentBand < 0) {
            const pattern::ChannelFile::FileRead read = pattern::ChannelFile::readInto(klx661Profile(), {text}, table);
            band = read.band;
            row = read.row;
            return;
        }
        const pattern::LineRead read = pattern::parseChannelLine(klx661Profile(), text, table, currentBand, 0);
        band = read.band;
        row = read.row;
    }
};

TEST(Klx661Lines, AFileOfOneLineGoesIntoItsBandAtOneSeventyFourAndEightyEight) {
    struct Case {
        const char* rx;
        int band; // -1: the band's check refuses the line, which goes into none
    };
    const Case cases[] = {{"174.0000", kVhf}, {"174.0050", kVhf}, {"174.5000", kVhf}, {"174.5025", -1},
                          {"403.0000", kUhf}, {" 88.0000", kVlo}, {" 88.0050", kVlo}, {" 88.5000", kVlo},
                          {" 88.5025", -1},   {"        ", -1},   {" 66.0000", kVlo}};
    for (const Case& c : cases) {
        QByteArray text = kVhfLine;
        text.replace(14, 8, c.rx);
        text.replace(25, 8, c.rx);
        if (c.band == kVlo) text.replace(70, 6, "L  "); // the VLO line form
        EXPECT_EQ(Read(text).band, c.band) << c.rx;
        // A line whose number reads no row belongs to no band.
        text.replace(0, 3, "abc");
        EXPECT_EQ(Read(text).band, -1) << c.rx;
    }
}

TEST(Klx661Lines, TonesAndCodesAsRead) {
    struct Case {
        const char* tone;
        int index;
    };
    // The list has no entry "65" to "99": such a line leaves its row (tone 0).
    for (const Case& c : {Case{"65", 0}, Case{"99", 0}, Case{"64", 63}, Case{"01", 0}, Case{"12", 11}}) {
        QByteArray text = kVhfLine;
        text.replace(43, 2, c.tone);
        EXPECT_EQ(Read(text, kVhf).table.at(kVhf, 0).rxTone, c.index) << c.tone;
    }
    // A code with a digit that is no octal digit reads as far as it goes
    // (a line carrying one is refused; its fields read so all the same).
    QByteArray text = kVhfLine;
    text.replace(58, 3, "019");
    pattern::ChannelRecord r;
    pattern::readLineFields(klx661Profile(), text, kVhf, 0, r);
    EXPECT_EQ(r.rxCode, 17);
    EXPECT_EQ(pattern::buildChannelLine(klx661Profile(), r, kVhf, 0, LineTarget::File).mid(58, 3), QByteArray("021"));
}

TEST(Klx661Lines, VloLineOfTheSixtySixToEightyEightBand) {
    pattern::ChannelRecord r;
    r.description.assign("MARINE");
    r.rxFreq.assign(" 75.0000");
    r.txFreq.assign("87.9875");
    r.scanBits = 3;
    r.mode = 1;
    const QByteArray written = pattern::buildChannelLine(klx661Profile(), r, kVlo, 4, LineTarget::Radio);
    EXPECT_EQ(written, "005 MARINE     75.0000RX  87.9875TX CTCSS: 01RX 01TX DPL: 000RX 000TX L  ");
    EXPECT_EQ(pattern::buildChannelLine(klx661Profile(), r, kVlo, 4, LineTarget::File), written);
    const Read back(written);
    EXPECT_EQ(back.band, kVlo);
    EXPECT_EQ(back.table.at(kVlo, 4).scanBits, 0);
}

TEST(Klx661FreqText, VloChecksWithTheBandsLimits) {
    testsupport::expectFreqTexts(klx661Profile(), {
                                                      {kVlo, "65.5", true, "65.5000"},
                                                      {kVlo, "88.5", true, "88.5000"},
                                                      {kVlo, "88.505", false, "88.505"},
                                                      {kVlo, "75", true, "75.0000"},
                                                      {kVlo, " 75.0125", true, "75.0125"},
                                                      {kVlo, "75.125", true, "75.1250"},
                                                      {kVlo, "75.1234", false, "75.1234"},
                                                      {kVlo, "88.6", false, "88.6"},
                                                      {kVlo, "41.0000", false, "41.0000"},
                                                  });
}

using Klx661Entry = Klx661Fixture;

TEST_F(Klx661Entry, KeystrokeTablesOfTheThreeBands) {
    openEditor();
    expectFreqKeys({
        {kVhf, "", "157.0025", "157.0025", 0},
        {kVhf, "157.002", "0", "157.002", 1},
        {kVhf, "157.005", "0", "157.0050", 0},
        {kVhf, "", "2", "", 1},
        {kVhf, "1", "8", "1", 1},
        {kVhf, "1", "2", "1", 1},
        {kUhf, "", "3", "", 1},
        {kUhf, "", "6", "", 1},
        {kUhf, "4", "9", "49", 0},
        {kVlo, "", "5", "", 1},
        {kVlo, "", "9", "", 1},
        {kVlo, "", "6", "6", 0},
        {kVlo, "", "7", "7", 0},
        {kVlo, "", "8", "8", 0},
        {kVlo, " ", "7", " 7", 0}, // a leading blank: positions count after it
        {kVlo, " 75.00", "5", " 75.005", 0},
        {kVlo, " 75.002", "0", " 75.002", 1},
    });
}

TEST_F(Klx661Entry, VloChannelTypedInPlaceAndInTheSidePanel) {
    openEditor();
    switchBand(kVlo);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("75.0000"));
    EXPECT_EQ(panel().boxes().rxFreqBox->width(), panel().boxes().txFreqBox->width());

    goTo(3, 6);
    marker().selectAll();
    type(&marker(), QStringLiteral("70.125"));
    goTo(4, 6);
    EXPECT_EQ(cell(kVlo, 3, 6), QStringLiteral("70.1250"));
    EXPECT_EQ(cell(kVlo, 3, 1), QStringLiteral("1")); // a typed frequency marks its row
    EXPECT_EQ(cell(kVlo, 4, 1), QStringLiteral("0")); // a placement does not
    EXPECT_EQ(record(kVlo, 3).rxFreq.trimmed(), QByteArray("70.1250"));

    enter(panel().boxes().rxFreqBox);
    type(panel().boxes().rxFreqBox, QStringLiteral("88.6"));
    const int before = beeps();
    leave(panel().boxes().rxFreqBox);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_TRUE(focused(panel().boxes().rxFreqBox));
}

} // namespace
