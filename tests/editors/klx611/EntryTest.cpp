// Frequency entry in the KLX-611 window: the keystroke rules of both bands
// (the VLO band's first digit from its 66 to 88 MHz limits, a leading blank
// moving the rules one place on), the check when a box is left, Enter and
// Backspace.

#include "Klx611Fixture.h"

using klx611test::kVhf;
using klx611test::kVlo;

namespace {

using Klx611Entry = klx611test::Klx611Fixture;

struct KeyCase {
    int band;
    const char* start;
    const char* keys;
    const char* after;
    int beeps;
};

TEST_F(Klx611Entry, KeystrokeRulesOfBothBands) {
    openEditor();
    const KeyCase cases[] = {
        {kVhf, "", "157.0025", "157.0025", 0},
        {kVhf, "", "157.0020", "157.002", 1}, // after "2" only "5"
        {kVhf, "", "12", "1", 1},             // position 2 takes "3" to "7"
        {kVhf, "", "2", "", 1},
        {kVhf, "157.0025", "9", "157.0025", 0}, // a ninth character passes the rule; the box is full
        {kVlo, "", "75.0075", "75.0075", 0},
        {kVlo, "", "66.0000", "66.0000", 0},
        {kVlo, "", "88.0050", "88.0050", 0},
        {kVlo, "", "5", "", 1}, // "6" to "8" first
        {kVlo, "", "9", "", 1},
        {kVlo, "", "4", "", 1}, // the KLX-684's VLO digits are no longer typable
        {kVlo, "", "75.0070", "75.007", 1},
        {kVlo, "75.0025", "9", "75.00259", 0}, // the eighth character is not checked
        {kVlo, " 75.002", "5", " 75.0025", 0}, // after a blank the rule reads one place on
        {kVlo, " 75.002", "0", " 75.002", 1},
        {kVlo, " 75.005", "0", " 75.0050", 0},
        {kVlo, " ", "5", " ", 1},
        {kVlo, " ", "8", " 8", 0},
    };
    for (const KeyCase& c : cases) {
        switchBand(c.band);
        const int before = beeps();
        EXPECT_EQ(typed(panel().boxes().rxFreqBox, QString::fromLatin1(c.start), QString::fromLatin1(c.keys)),
                  QString::fromLatin1(c.after))
            << c.band << " \"" << c.start << "\" + " << c.keys;
        EXPECT_EQ(beeps() - before, c.beeps) << c.band << " \"" << c.start << "\" + " << c.keys;
    }
    // In front of the blank any character passes.
    platform::TextBox* rfrq = panel().boxes().rxFreqBox;
    rfrq->setText(QStringLiteral(" 75.002"));
    rfrq->setFocus(Qt::MouseFocusReason);
    rfrq->setCursorPosition(0);
    const int before = beeps();
    QTest::keyClicks(rfrq, QStringLiteral("x"));
    EXPECT_EQ(rfrq->text(), QStringLiteral("x 75.002"));
    EXPECT_EQ(beeps(), before);
}

TEST_F(Klx611Entry, TheLastDigitIsJudgedOnTheTransmitBoxsOwnText) {
    openEditor();
    for (int band : {kVhf, kVlo}) {
        switchBand(band);
        const QString mhz = band == kVhf ? QStringLiteral("157") : QStringLiteral("75");
        panel().boxes().rxFreqBox->setText(mhz + QStringLiteral(".0000"));
        EXPECT_EQ(typed(panel().boxes().txFreqBox, mhz + QStringLiteral(".002"), QStringLiteral("5")),
                  mhz + QStringLiteral(".0025"));
        panel().boxes().rxFreqBox->setText(mhz + QStringLiteral(".0025"));
        EXPECT_EQ(typed(panel().boxes().txFreqBox, mhz + QStringLiteral(".000"), QStringLiteral("5")),
                  mhz + QStringLiteral(".000"));
    }
}

TEST_F(Klx611Entry, BackspacePassesEverywhere) {
    openEditor();
    struct Case {
        int band;
        const char* start;
        int caret;
        const char* after;
    };
    const Case cases[] = {
        {kVhf, "157.002", 7, "157.00"}, {kVhf, "157.002", 1, "57.002"}, {kVhf, "2", 1, ""},
        {kVlo, " 75.002", 7, " 75.00"}, {kVlo, " 75.002", 1, "75.002"}, {kVlo, "75.0075", 3, "750075"},
    };
    for (const Case& c : cases) {
        switchBand(c.band);
        platform::TextBox* box = panel().boxes().txFreqBox;
        box->setText(QString::fromLatin1(c.start));
        box->setFocus(Qt::MouseFocusReason);
        box->deselect();
        box->setCursorPosition(c.caret);
        const int before = beeps();
        key(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after)) << c.start;
        EXPECT_EQ(beeps(), before) << c.start;
    }
}

TEST_F(Klx611Entry, LeavingAVloBoxChecksTheRoundedMegahertzAndTheForm) {
    openEditor();
    switchBand(kVlo);
    goTo(4, 2);
    struct Case {
        const char* text;
        bool accepted;
        const char* after;
    };
    const Case cases[] = {
        {"65.5000", true, "65.5000"}, // rounds to 66
        {"88.5000", true, "88.5000"}, // rounds to 88
        {"65.4975", false, "65.4975"}, {"88.5025", false, "88.5025"}, {"75", true, "75.0000"},
        {"75.1", true, "75.1000"},     {"75.00251", true, "75.0025"}, // an eighth character is dropped
        {"89.0000", false, "89.0000"},
    };
    platform::TextBox* rfrq = panel().boxes().rxFreqBox;
    for (const Case& c : cases) {
        enter(rfrq);
        type(rfrq, QString::fromLatin1(c.text));
        const int before = beeps();
        leave(rfrq);
        EXPECT_EQ(rfrq->text(), QString::fromLatin1(c.after)) << c.text;
        EXPECT_EQ(focused(rfrq), !c.accepted) << c.text;
        EXPECT_EQ(beeps() - before, c.accepted ? 0 : 1) << c.text;
        if (c.accepted) {
            EXPECT_EQ(cell(kVlo, 4, 9).trimmed(), QString::fromLatin1(c.after)) << c.text;
        }
    }
    // A text read with its blank is trimmed before it is cut.
    rfrq->setText(QStringLiteral(" 75.0025"));
    rfrq->setFocus(Qt::MouseFocusReason);
    leave(rfrq);
    EXPECT_EQ(rfrq->text(), QStringLiteral("75.0025"));
}

TEST_F(Klx611Entry, EnterValidatesItsOwnBoxFirstAndIsDropped) {
    openEditor();
    switchBand(kVlo);
    goTo(15, 2);
    platform::TextBox* rfrq = panel().boxes().rxFreqBox;
    platform::TextBox* tfrq = panel().boxes().txFreqBox;
    ASSERT_TRUE(follows(kVlo, 15));
    // Receive first: formatted and copied before the transmit box is checked.
    enter(rfrq);
    type(rfrq, QStringLiteral("75.1"));
    key(rfrq, Qt::Key_Return);
    EXPECT_EQ(rfrq->text(), QStringLiteral("75.1000"));
    EXPECT_EQ(tfrq->text(), QStringLiteral("75.1000"));
    EXPECT_TRUE(follows(kVlo, 15));
    // Transmit first: the texts differ when the transmit box is checked.
    enter(tfrq);
    type(tfrq, QStringLiteral("75.2"));
    key(tfrq, Qt::Key_Return);
    EXPECT_EQ(tfrq->text(), QStringLiteral("75.2000"));
    EXPECT_EQ(rfrq->text(), QStringLiteral("75.1000"));
    EXPECT_FALSE(follows(kVlo, 15));
    EXPECT_EQ(beeps(), 0);
    // Below 66 MHz Enter refuses the text and leaves it as typed.
    enter(rfrq);
    type(rfrq, QStringLiteral("65.4"));
    key(rfrq, Qt::Key_Return);
    EXPECT_EQ(rfrq->text(), QStringLiteral("65.4"));
    EXPECT_GE(beeps(), 1);
    EXPECT_EQ(tfrq->text(), QStringLiteral("75.2000"));
}

} // namespace
