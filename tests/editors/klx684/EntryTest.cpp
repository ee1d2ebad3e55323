// Frequency entry on the KLX-684's VLO band: the keystroke rule with and
// without a leading blank, the check when a box is left, and the same rules
// in the in-place cell editor and on a mode change.

#include "Klx684Fixture.h"
#include "editors/klx684/Klx684Profile.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/FreqTextCases.h"

#include <QApplication>
#include <QComboBox>

using klx684test::kVhf;
using klx684test::kVlo;

namespace {

TEST(Klx684FreqText, VloValueBoundsFormAndLastDigit) {
    testsupport::expectFreqTexts(
        klx684::klx684Profile(),
        {
            {kVlo, "41.0025", true, "41.0025"},
            {kVlo, "41", true, "41.0000"},
            {kVlo, "41.00251", true, "41.0025"}, // an eighth character is dropped
            {kVlo, "41.00259", true, "41.0025"},
            {kVlo, " 41.0025", true, "41.0025"}, // trimmed before it is cut: nothing changes silently
            {kVlo, "41.0023", false, "41.0023"}, // 100 Hz digit off the raster
            {kVlo, "30.0000", true, "30.0000"},
            {kVlo, "29.5000", true, "29.5000"}, // rounds to 30
            {kVlo, "50.5000", true, "50.5000"}, // rounds to 50
            {kVlo, "50.5025", false, "50.5025"},
            {kVlo, "29.4975", false, "29.4975"},
            {kVlo, "51.0000", false, "51.0000"},
            {kVlo, "157.0000", false, "157.0000"},
        });
}

using Klx684Entry = klx684test::Klx684Fixture;

TEST_F(Klx684Entry, VloKeystrokeRuleInTheSidePanel) {
    openEditor();
    switchBand(kVlo);
    platform::TextBox* rfrq = panel().boxes().rxFreqBox;
    struct Case {
        const char* start;
        const char* keys;
        const char* after;
        int beeps;
    };
    const Case cases[] = {
        {"", "2", "", 1},
        {"", "6", "", 1},
        {"", "41.0025", "41.0025", 0},
        {"", "41.0020", "41.002", 1}, // after "2" only "5"
        {"", "41.0050", "41.0050", 0},
        {"", "41.0055", "41.005", 1},    // after "5" only "0"
        {"41.0025", "9", "41.00259", 0}, // the eighth character is not checked
        {" 41.002", "5", " 41.0025", 0}, // a leading blank: the rule reads one place on
        {" 41.002", "0", " 41.002", 1},
        {" 41.005", "0", " 41.0050", 0},
        {" ", "2", " ", 1}, // the first digit, one place on
        {" ", "4", " 4", 0},
        {"", " ", "", 1}, // no blank before a text that has none
    };
    for (const Case& c : cases) {
        const int before = services.sound.beeps;
        EXPECT_EQ(typed(rfrq, QString::fromLatin1(c.start), QString::fromLatin1(c.keys)), QString::fromLatin1(c.after))
            << '"' << c.start << "\" + " << c.keys;
        EXPECT_EQ(services.sound.beeps - before, c.beeps) << '"' << c.start << "\" + " << c.keys;
    }
    // In front of the blank (position 0) a key passes unchecked.
    rfrq->setText(QStringLiteral(" 41.002"));
    rfrq->setFocus(Qt::MouseFocusReason);
    rfrq->setCursorPosition(0);
    QTest::keyClicks(rfrq, QStringLiteral("x"));
    EXPECT_EQ(rfrq->text(), QStringLiteral("x 41.002"));
}

TEST_F(Klx684Entry, TransmitRasterDigitIsJudgedByTheTransmitBox) {
    openEditor();
    switchBand(kVlo);
    panel().boxes().rxFreqBox->setText(QStringLiteral("41.0000"));
    EXPECT_EQ(typed(panel().boxes().txFreqBox, QStringLiteral("41.002"), QStringLiteral("5")),
              QStringLiteral("41.0025"));
    panel().boxes().rxFreqBox->setText(QStringLiteral("41.0025"));
    EXPECT_EQ(typed(panel().boxes().txFreqBox, QStringLiteral("41.000"), QStringLiteral("5")),
              QStringLiteral("41.000"));
}

TEST_F(Klx684Entry, LeavingTheBoxFormatsAndRefusesByTheVloRules) {
    openEditor();
    switchBand(kVlo);
    platform::TextBox* rfrq = panel().boxes().rxFreqBox;
    EXPECT_EQ(typed(rfrq, QString(), QStringLiteral("41.00251")), QStringLiteral("41.00251"));
    QTest::keyClick(rfrq, Qt::Key_Tab);
    EXPECT_EQ(rfrq->text(), QStringLiteral("41.0025"));
    EXPECT_NE(QApplication::focusWidget(), rfrq);
    // The transmit side follows the receive side.
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("41.0025"));
    EXPECT_EQ(cell(kVlo, 1, 6), QStringLiteral("41.0025"));

    const int beeps = services.sound.beeps;
    rfrq->setFocus(Qt::MouseFocusReason);
    rfrq->selectAll();
    rfrq->insert(QStringLiteral("52.0000")); // as typed, past the key rules
    QTest::keyClick(rfrq, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rfrq);
    EXPECT_EQ(services.sound.beeps, beeps + 1);
}

TEST_F(Klx684Entry, InPlaceEditorTakesVloFrequenciesOnEveryRow) {
    openEditor();
    switchBand(kVlo);
    goTo(199, 6);
    platform::TextBox* marker = cellEditor().editBox();
    ASSERT_TRUE(marker->isVisible());
    marker->setFocus(Qt::MouseFocusReason);
    marker->selectAll();
    QTest::keyClicks(marker, QStringLiteral("33.5756"));
    EXPECT_EQ(marker->text(), QStringLiteral("33.575")); // the "6" beeps and is dropped
    QTest::keyClicks(marker, QStringLiteral("0"));
    EXPECT_EQ(marker->text(), QStringLiteral("33.5750"));
    goTo(198, 6);
    EXPECT_EQ(cell(kVlo, 199, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(kVlo, 199, 6).trimmed(), QStringLiteral("33.5750"));
    EXPECT_EQ(record(kVlo, 199).rxFreq.trimmed(), QByteArray("33.5750"));
    EXPECT_EQ(record(kVlo, 199).txFreq.trimmed(), QByteArray("33.5750"));
    EXPECT_EQ(cell(kVlo, 200, 1), QStringLiteral("0")); // band 1 has no guard rows to mark along
    // ... and its last rows take receive codes.
    goTo(199, 8);
    EXPECT_TRUE(marker->isVisible());
}

TEST_F(Klx684Entry, ModeChangeOnTheVloBandChecksBothBoxesByTheVloRules) {
    openEditor();
    switchBand(kVlo);
    QComboBox* modes = panel().boxes().modeList;
    const int beeps = services.sound.beeps;
    modes->setCurrentIndex(modes->currentIndex() == 0 ? 1 : 0);
    EXPECT_EQ(services.sound.beeps, beeps) << "41.0000 is a VLO frequency";
    EXPECT_FALSE(editor->sheet().freqCheckFailed);

    putAsUsers(panel().boxes().rxFreqBox, QStringLiteral("157.0000"));
    const int before = modes->currentIndex();
    modes->setCurrentIndex(before == 0 ? 1 : 0);
    EXPECT_NE(modes->currentIndex(), before);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("157.0000"));
    EXPECT_TRUE(editor->sheet().freqCheckFailed);
    EXPECT_GT(services.sound.beeps, beeps);
}

TEST_F(Klx684Entry, VhfBandKeepsThePatternRules) {
    openEditor();
    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QString(), QStringLiteral("157.0025")), QStringLiteral("157.0025"));
    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QString(), QStringLiteral("2")), QString());
    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QString(), QStringLiteral("157.0020")), QStringLiteral("157.002"));
}

} // namespace
