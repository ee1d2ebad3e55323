// Typing channels into the KLX-664 window: the keystroke tables and the
// frequency checks of its three bands, the link indicator, the VLO boxes,
// the grid's row store, and Set Channels to Default over 200 rows.

#include "Klx664Fixture.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/FreqTextCases.h"

#include <QApplication>
#include <QLabel>

using namespace klx664test;

namespace {

TEST(Klx664FreqText, ValueBoundsAndFormOfEachBand) {
    testsupport::expectFreqTexts(klx664::klx664Profile(),
                                 {
                                     {kVhf, "137.5", true, "137.5000"}, // rounds to 138
                                     {kVhf, "174.5", true, "174.5000"}, // rounds to 174 (half to even)
                                     {kVhf, "174.5025", false, "174.5025"},
                                     {kVhf, "157.1", true, "157.1000"},
                                     {kVhf, "157.0023", false, "157.0023"}, // off the raster
                                     {kUhf, "512.5", true, "512.5000"},
                                     {kUhf, "402.5", false, "402.5"},
                                     {kUhf, "402.5025", true, "402.5025"},
                                     {kVlo, "41", true, "41.0000"},
                                     {kVlo, "50.5", true, "50.5000"},
                                     {kVlo, "50.5025", false, "50.5025"},
                                     {kVlo, " 41.0025", true, "41.0025"}, // trimmed before it is cut
                                     {kVlo, "41.00259", true, "41.0025"},
                                     {kVlo, "29.4975", false, "29.4975"},
                                 });
}

using Klx664Entry = Klx664Fixture;

TEST_F(Klx664Entry, KeystrokeTablesOfTheThreeBands) {
    openEditor();
    expectFreqKeys({
        {kVhf, "", "2", "", 1},
        {kVhf, "1", "8", "1", 1},
        {kVhf, "", "157.0025", "157.0025", 0},
        {kVhf, "157.012", "0", "157.012", 1}, // after "2" only "5"
        {kVhf, "157.012", "5", "157.0125", 0},
        {kUhf, "", "3", "", 1},
        {kUhf, "", "512.5", "512.5", 0},
        {kVlo, "", "2", "", 1},
        {kVlo, "", "6", "", 1},
        {kVlo, "", "41.0025", "41.0025", 0},
        // A leading blank: the rule reads one place on; "5" passes the check and
        // stops at the box's seven characters, "0" is refused by the check.
        {kVlo, " 41.002", "5", " 41.002", 0},
        {kVlo, " 41.002", "0", " 41.002", 1},
        {kVlo, " 41.00", "5", " 41.005", 0},
        {kVlo, "41.0025", "9", "41.0025", 0}, // an eighth character passes the check, not the length
    });
    // Backspace is always taken; copy and paste keys are not.
    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QStringLiteral("41.00"), QStringLiteral("\b")), QStringLiteral("41.0"));
    panel().boxes().rxFreqBox->selectAll();
    QTest::keyClick(panel().boxes().rxFreqBox, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), panel().boxes().rxFreqBox);
}

TEST_F(Klx664Entry, VloBoxTakesSevenCharactersAndLeavingFormatsIt) {
    openEditor();
    switchBand(kVlo);
    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QString(), QStringLiteral("33.52509")), QStringLiteral("33.5250"));
    leave(panel().boxes().rxFreqBox);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("33.5250"));
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("33.5250")); // the row follows its receive side
    EXPECT_EQ(cell(kVlo, 1, 6), QStringLiteral("33.5250"));
    EXPECT_EQ(cell(kVlo, 1, 9), QStringLiteral("33.5250"));

    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QString(), QStringLiteral("41")), QStringLiteral("41"));
    leave(panel().boxes().rxFreqBox);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("41.0000"));
}

TEST_F(Klx664Entry, KeyInTheTransmitBoxEndsTheFollowingAndTheRowStoreShowsTheLink) {
    openEditor();
    auto* indicator = editor->findChild<QLabel*>(QStringLiteral("Label13"));
    ASSERT_NE(indicator, nullptr);
    // Any key ends the following of the current row: a refused one too, and
    // Return once the checks of both sides passed.  Leaving the box with a
    // text that passes decides the link anew: the unchanged text still
    // equals the receive side.
    const struct {
        const char* name;
        Qt::Key key;
        int beeps;
    } keys[] = {{"x", Qt::Key_X, 1}, {"Return", Qt::Key_Return, 0}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        goTo(3, 4);
        goTo(4, 4); // a row store
        EXPECT_EQ(indicator->text(), QStringLiteral(" ="));
        ASSERT_TRUE(follows(kVhf, 4));
        enter(panel().boxes().txFreqBox);
        const int before = beeps();
        key(panel().boxes().txFreqBox, k.key);
        EXPECT_EQ(beeps(), before + k.beeps);
        EXPECT_EQ(indicator->text(), QStringLiteral("<>"));
        EXPECT_FALSE(follows(kVhf, 4));
        EXPECT_TRUE(follows(kVhf, 3));
        leave(panel().boxes().txFreqBox);
        EXPECT_TRUE(follows(kVhf, 4));
    }

    // A transmit frequency of its own ends it; the next row store keeps it ended
    // and shows " =" again.
    enter(panel().boxes().txFreqBox);
    type(panel().boxes().txFreqBox, QStringLiteral("150.0000"));
    leave(panel().boxes().txFreqBox);
    EXPECT_FALSE(follows(kVhf, 4));
    EXPECT_EQ(indicator->text(), QStringLiteral("<>"));
    goTo(5, 4);
    EXPECT_EQ(indicator->text(), QStringLiteral(" ="));
    EXPECT_FALSE(follows(kVhf, 4));
    EXPECT_EQ(record(kVhf, 4).txFreq.trimmed(), QByteArray("150.0000"));
    EXPECT_EQ(record(kVhf, 4).rxFreq.trimmed(), QByteArray("157.0000"));
}

TEST_F(Klx664Entry, HeldRowStoreStillShowsTheLink) {
    openEditor();
    auto* indicator = editor->findChild<QLabel*>(QStringLiteral("Label13"));
    goTo(2, 4);
    indicator->setText(QStringLiteral("<>"));
    editor->sheet().freqCheckFailed = true;
    editor->sheet().dataSaved = true;
    editor->channelGrid().storeShownRow();
    EXPECT_EQ(indicator->text(), QStringLiteral(" ="));
    EXPECT_TRUE(editor->sheet().dataSaved);
}

TEST_F(Klx664Entry, SetChannelsToDefaultNumbersTwoHundredRowsOfTheBandShown) {
    openEditor();
    switchBand(kUhf);
    struct Case {
        const char* first;
        const char* row2;
        const char* row200;
    };
    const Case cases[] = {
        {"CHAN 1", "CHAN 2", "CHAN 200"},
        {"CH 007", "CH 8", "CH 206"},
        {"CH  5", "CH  6", "CH  204"},
        {"12", "13", "211"},
        {"CH -2", "CH -1", "CH 197"},
        {"CH5", "CH5", "CH5"},
        {"CH 5A", "CH 5A", "CH 5A"},
        {"MY CH 5", "MY CH 5", "MY CH 5"},
        {"CHANNEL 9", "CHANNEL 1", "CHANNEL 2"}, // the nine characters a channel line carries
    };
    for (const Case& c : cases) {
        goTo(1, 4);
        panel().boxes().descriptionBox->setText(QString::fromLatin1(c.first));
        setMark(kUhf, 1);
        editor->commands().toolbarButtonClick(QStringLiteral("copy"));
        EXPECT_EQ(cell(kUhf, 2, 4), QString::fromLatin1(c.row2)) << c.first;
        EXPECT_EQ(cell(kUhf, 200, 4), QString::fromLatin1(c.row200)) << c.first;
        EXPECT_EQ(record(kUhf, 200).description.trimmed(), QByteArray(c.row200)) << c.first;
        EXPECT_EQ(marks(kUhf, 1, 200), QString(200, QLatin1Char('1'))) << c.first;
    }
    EXPECT_EQ(marks(kVhf, 1, 200), QString(200, QLatin1Char('0')));
    EXPECT_EQ(cell(kVhf, 2, 4), QStringLiteral("CHAN 2"));

    // Select All and Clear All work on the band shown only.
    trigger("mnuClearAll");
    EXPECT_EQ(marks(kUhf, 1, 200), QString(200, QLatin1Char('0')));
    switchBand(kVlo);
    trigger("mnuSelAll");
    EXPECT_EQ(marks(kVlo, 1, 200), QString(200, QLatin1Char('1')));
    EXPECT_EQ(marks(kUhf, 1, 200), QString(200, QLatin1Char('0')));
}

TEST_F(Klx664Entry, UpAndDownStopAtTheEndsOfTheBand) {
    openEditor();
    goTo(200, 4);
    QTest::keyClick(&marker(), Qt::Key_Down);
    EXPECT_EQ(grid(kVhf).currentRow(), 200);
    goTo(1, 4);
    QTest::keyClick(&marker(), Qt::Key_Up);
    EXPECT_EQ(grid(kVhf).currentRow(), 1);
    QTest::keyClick(&marker(), Qt::Key_Down);
    EXPECT_EQ(grid(kVhf).currentRow(), 2);
}

} // namespace
