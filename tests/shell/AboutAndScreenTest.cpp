// The About box and the screen measures.  The pickers' window drag is tested
// for both pickers in tests/launcher/PickerTest.cpp.
#include "shell/AboutBox.h"
#include "shell/ScreenMetrics.h"
#include "shell/ShellTestSupport.h"
#include "support/FakeServices.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using testsupport::ScopedFakeServices;

namespace {

// Settings key that openMakerWebsite reads the maker's address from; the website test fills it
// case by case.
const QString kWebsiteKey = QStringLiteral("vrk_mqb_global2/about/website");

// Finds a labelled part of the box by its object name. Picture2 is looked up the same way, so it
// is also a QLabel, and findChild gives nullptr when no child has that name.
QLabel* part(QWidget* box, const char* name) { return box->findChild<QLabel*>(QString::fromLatin1(name)); }

// Each test gets fresh fake settings, shell and message services for as long as the fixture lives.
// TearDown closes every window a test left open and runs the deferred deletions, so no box carries
// into the next test.
class AboutBoxTest : public ::testing::Test {
protected:
    void TearDown() override { testsupport::closeAllWindows(); }
    ScopedFakeServices fakes;
};

} // namespace

// Only the notice comes from the settings here. With no website key stored, Label2 falls back to
// kDefaultMakerWebAddress.
TEST_F(AboutBoxTest, ShowsItsFixedTextsAndTheMakersSettings) {
    fakes.settings.values.insert(QStringLiteral("vrk_mqb_global2/about/notice"), QStringLiteral("Made by us"));
    shell::Dialog box;
    EXPECT_EQ(part(&box, "Label1")->text(), QStringLiteral("Chanmira"));
    EXPECT_EQ(part(&box, "Label3")->text(), QStringLiteral("v. 1.31          Build 111723"));
    EXPECT_EQ(part(&box, "Label4")->text(), QStringLiteral("Made by us"));
    EXPECT_EQ(part(&box, "Label2")->text(), QString::fromLatin1(shell::kDefaultMakerWebAddress));
    EXPECT_EQ(part(&box, "Picture2")->pixmap().size(), QSize(200, 250));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The picture is 600 pixels tall. If the label rendered the img tag, its height for its width
// would be at least that. Kept as plain text, the tag stays a line of characters and the label
// stays under 200.
TEST_F(AboutBoxTest, TheNoticeShowsAsTextAndLoadsNoImage) {
    // A picture far taller than the box, named in the notice: shown as a
    // picture it would make the label as tall.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("big.png"));
    QImage big(600, 600, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(picture));
    const QString notice = QStringLiteral("<img src=\"%1\"><b>Made</b> by us").arg(picture);
    fakes.settings.values.insert(QStringLiteral("vrk_mqb_global2/about/notice"), notice);
    shell::Dialog box;
    box.show();
    QLabel* label = part(&box, "Label4");
    EXPECT_EQ(label->text(), notice);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_LT(label->heightForWidth(label->width()), 200);
    // The web address label is plain text as well, so a stored address cannot turn into markup
    // either.
    EXPECT_EQ(part(&box, "Label2")->textFormat(), Qt::PlainText);
}

TEST_F(AboutBoxTest, ShowsEveryTextWholeInTheProgramsFonts) {
    shell::Dialog box;
    box.show();
    // clippedTexts lists every text cut short by its widget and returns an empty string when none
    // is.
    EXPECT_EQ(testsupport::clippedTexts(&box), "");
}

TEST_F(AboutBoxTest, EveryClickButTheWebAddressClosesTheBox) {
    // Each click lands at (2, 2), inside the part's top-left corner. Each part closes the box as
    // accepted.
    for (const char* name : {"Picture2", "Label1", "Label3", "Label4"}) {
        SCOPED_TRACE(name);
        shell::Dialog box;
        box.show();
        QTest::mouseClick(part(&box, name), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
    // None of those clicks reached the shell, so the site opens only through Label2.
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
}

TEST_F(AboutBoxTest, WebAddressOpensTheSiteAndTheBoxStaysOpen) {
    shell::Dialog box;
    box.show();
    QTest::mouseClick(box.webLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(fakes.shell.opened, QStringList{QString::fromLatin1(shell::kDefaultMakerWebAddress)});
    EXPECT_TRUE(fakes.messages.shown.isEmpty());

    // After this result the click shows one error message and leaves the box open.
    fakes.shell.result = 2; // the browser could not be started
    QTest::mouseClick(box.webLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(fakes.messages.shown, QStringList{QStringLiteral("Unable to shell web browser. ")});
    fakes.shell.result = 32; // the lowest success
    // A null parent is accepted. With a success result no further message appears, so the count
    // stays at the one from the failed start.
    EXPECT_TRUE(shell::openMakerWebsite(nullptr));
    EXPECT_EQ(fakes.messages.shown.size(), 1);
}

TEST_F(AboutBoxTest, OnlyAWebAddressFromTheSettingsIsEverOpened) {
    // Only an http or https address with a host is passed on as stored. A path, a file URL, a
    // program path or a scheme with nothing after it all fall back to the default address.
    const std::pair<const char*, const char*> cases[] = {
        {"https://radios.example.org/support", "https://radios.example.org/support"},
        {"http://radios.example.org", "http://radios.example.org"},
        {"/usr/bin/xterm", shell::kDefaultMakerWebAddress},
        {"file:///etc/passwd", shell::kDefaultMakerWebAddress},
        {"C:\\Windows\\calc.exe", shell::kDefaultMakerWebAddress},
        {"https://", shell::kDefaultMakerWebAddress},
    };
    for (const auto& [setting, opened] : cases) {
        SCOPED_TRACE(setting);
        fakes.settings.values.insert(kWebsiteKey, QString::fromLatin1(setting));
        // Cleared on each pass so that every case shows exactly one opening.
        fakes.shell.opened.clear();
        shell::openMakerWebsite(nullptr);
        EXPECT_EQ(fakes.shell.opened, QStringList{QString::fromLatin1(opened)});
    }
}

TEST_F(AboutBoxTest, ShowAboutBoxReturnsOnceTheModalBoxIsClosed) {
    bool sawModalBox = false;
    // The zero-delay timer fires inside the modal loop that showAboutBox runs. It finds the active
    // modal dialog by its object name and clicks Label4 to accept it, which lets showAboutBox
    // return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        sawModalBox = box != nullptr && box->objectName() == QLatin1String("Dialog");
        if (box) QTest::mouseClick(part(box, "Label4"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    });
    shell::showAboutBox(nullptr);
    EXPECT_TRUE(sawModalBox);
}

TEST(ScreenMetrics, TwipsFollowTheScreensLogicalDotsPerInch) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // An inch is 1440 twips, so twips per pixel times dots per inch must give 1440 on whatever
    // screen the test runs.
    EXPECT_FLOAT_EQ(shell::twipsPerPixelX() * screen->logicalDotsPerInchX(), 1440.0);
    EXPECT_FLOAT_EQ(shell::twipsPerPixelY() * screen->logicalDotsPerInchY(), 1440.0);
    // Exact values are checked only at 96 dots per inch. There a pixel is 15 twips, so 1500 twips
    // give 100 pixels and 3495 twips give 233.
    if (screen->logicalDotsPerInchX() == 96.0 && screen->logicalDotsPerInchY() == 96.0) {
        EXPECT_EQ(shell::twipsPerPixelX(), 15.0);
        EXPECT_EQ(shell::twipsToPixelsX(1500), 100);
        EXPECT_EQ(shell::twipsToPixelsY(3495), 233);
    }
}
