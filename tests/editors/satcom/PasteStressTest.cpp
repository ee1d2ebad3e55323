// Pastes of mixed text into the message editor.  What a paste stores is
// written out by hand, case by case: the message a file brought (with bytes
// no key types), where the caret stands, what is pasted, and the message
// after.  The stress pastes the same kinds of text over and over, as a user
// makes them (a click on a message row, a click in the editor, Ctrl+V):
// replacing the editor's text while Qt was still inserting a paste once
// crashed the program, the more often the busier the machine.  It checks
// that each paste left what stood around the caret as it was and that the
// row holds what the editor shows; SatcomPasteStressOnX runs it on a real X
// server.
#include "ShownSatcomEditor.h"
#include "editors/satcom/SatcomEditor.h"
#include "platform/textbox/FilteredPlainTextEdit.h"
#include "support/FakeServices.h"
#include "support/XServerRun.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <random>

using namespace satcom;

namespace {

// CJK, a tab, CR LF, a no-break space, Greek, and what a message cannot
// hold: a lone CR and LF, control bytes, the frame bytes, emoji.
const QString kPieces[] = {
    QString::fromUtf8("中文"), QString::fromUtf8("漢字かな"), QStringLiteral("\t"),
    QStringLiteral("\r\n"),    QString(QChar(0xA0)),          QString::fromUtf8("αβγ Ωμέγα"),
    QStringLiteral("\r"),      QStringLiteral("\n"),          QStringLiteral("\x01\x1B\x7F"),
    QString::fromUtf8("ÈÉ"),   QString::fromUtf8("😀"),        QStringLiteral("plain text "),
};

// Messages as a file may bring them, with bytes no key types.
const QString kStored[] = {
    QString::fromUtf8("a\rb\nc\r\nd"),
    QString::fromUtf8("ÈxÈ\tÉ"),
    QString::fromUtf8("\x01\x7F") + QChar(0xA0),
};

class SatcomMessagePaste : public ::testing::Test {
protected:
    void SetUp() override {
        window = testsupport::shownSatcomEditor();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QTreeWidget* messages() { return window->widgets().list(ListKind::Messages); }
    platform::FilteredPlainTextEdit* editor() { return window->widgets().messageEditor; }

    testsupport::ScopedFakeServices fakes;
    std::unique_ptr<SatcomEditor> window;
};

// Each row names the kind of text it pastes.  The caret counts the
// characters the editor shows: a CR LF pair is one line break, a lone CR or
// LF one character.
TEST_F(SatcomMessagePaste, APasteStoresWhatTheMessageTakesOfItAtTheCaret) {
    const QString file = QStringLiteral("a\rb\nc\r\nd"); // shows as a, CR, b, LF, c, break, d
    struct Case {
        const char* kind;
        QString message;
        int caret;
        QString pasted;
        QString stored;
    };
    const Case cases[] = {
        {"CJK", file, 3, QString::fromUtf8("中文漢字かな"), QStringLiteral("a\rb\nc\r\nd")},
        {"TAB", file, 3, QStringLiteral("\t"), QStringLiteral("a\rb\nc\r\nd")},
        {"TAB between letters", file, 3, QStringLiteral("x\ty"), QStringLiteral("a\rbxy\nc\r\nd")},
        {"CR LF", file, 3, QStringLiteral("\r\n"), QStringLiteral("a\rb\r\n\nc\r\nd")},
        {"lone CR", file, 3, QStringLiteral("\r"), QStringLiteral("a\rb\r\n\nc\r\nd")},
        {"lone LF", file, 3, QStringLiteral("\n"), QStringLiteral("a\rb\r\n\nc\r\nd")},
        {"LF CR, two breaks", file, 3, QStringLiteral("x\n\ry"), QStringLiteral("a\rbx\r\n\r\ny\nc\r\nd")},
        {"CR CR LF, two breaks", file, 3, QStringLiteral("x\r\r\ny"), QStringLiteral("a\rbx\r\n\r\ny\nc\r\nd")},
        {"NBSP", file, 3, QStringLiteral("\u00A0"), QStringLiteral("a\rb\u00A0\nc\r\nd")},
        {"Greek", file, 3, QString::fromUtf8("αβγ Ωμέγα"), QStringLiteral("a\rb \nc\r\nd")},
        {"emoji", file, 3, QString::fromUtf8("😀"), QStringLiteral("a\rb\nc\r\nd")},
        {"control bytes", file, 3, QStringLiteral("\x01\x1B\x7F"), QStringLiteral("a\rb\nc\r\nd")},
        {"frame bytes", file, 3, QStringLiteral("\u00C8\u00C9"), QStringLiteral("a\rb\nc\r\nd")},
        {"a byte of the unit's own", file, 3, QStringLiteral("\u20AC"), QStringLiteral("a\rb\u20AC\nc\r\nd")},
        {"plain text", QString(), 0, QStringLiteral("plain text "), QStringLiteral("plain text ")},
        {"at the start", file, 0, QStringLiteral("x"), QStringLiteral("xa\rb\nc\r\nd")},
        {"before a break", file, 5, QStringLiteral("x"), QStringLiteral("a\rb\ncx\r\nd")},
        {"after a break", file, 6, QStringLiteral("x"), QStringLiteral("a\rb\nc\r\nxd")},
        {"at the end", file, 7, QStringLiteral("x"), QStringLiteral("a\rb\nc\r\ndx")},
        {"every kind at once", file, 6, QString::fromUtf8("中\tα\r\nÈ😀\x01z\u00A0\n"),
         QStringLiteral("a\rb\nc\r\n\r\nz\u00A0\r\nd")},
        {"into frame bytes a file brought", QStringLiteral("\u00C8x\u00C8"), 2, QString::fromUtf8("\tÉy"),
         QStringLiteral("\u00C8xy\u00C8")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        window->rows().lists().messages[1].fullText = c.message;
        window->rows().showAllRows();
        QTreeWidgetItem* row = messages()->topLevelItem(1);
        QTest::mouseClick(messages()->viewport(), Qt::LeftButton, {}, messages()->visualItemRect(row).center());
        editor()->setFocus();
        QTextCursor caret = editor()->textCursor();
        caret.setPosition(c.caret);
        editor()->setTextCursor(caret);
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(window->rows().data().messages[1].fullText, c.stored);
    }
}

TEST_F(SatcomMessagePaste, FortyMixedPastesKeepWhatStoodAroundTheCaret) {
    for (int i = 0; i < 3; ++i) window->rows().lists().messages[i].fullText = kStored[i];
    window->rows().showAllRows();

    std::mt19937 random(4913);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QTreeWidgetItem* row = messages()->topLevelItem(static_cast<int>(random() % 4));
        QTest::mouseClick(messages()->viewport(), Qt::LeftButton, {}, messages()->visualItemRect(row).center());
        QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(random() % editor()->viewport()->width()), 4));
        QString paste;
        for (int n = 1 + static_cast<int>(random() % 6); n > 0; --n) paste += kPieces[random() % std::size(kPieces)];
        QGuiApplication::clipboard()->setText(paste);

        const QString before = editor()->text();
        const int caret = editor()->textCursor().position();
        QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);

        const QString after = editor()->text();
        ASSERT_TRUE(after.startsWith(before.left(caret))) << after.toStdString();
        ASSERT_TRUE(after.endsWith(before.mid(caret))) << after.toStdString();
        ASSERT_LE(after.size() - before.size(), paste.size());
        const int position = messages()->indexOfTopLevelItem(row);
        ASSERT_EQ(window->rows().data().messages[position].fullText, window->rows().editorText());
    }
}

TEST(SatcomPasteStressOnX, FortyMixedPastesKeepWhatStoodAroundTheCaret) {
    testsupport::expectPassOnXServer(QStringLiteral("SatcomMessagePaste.FortyMixedPastesKeepWhatStoodAroundTheCaret"));
}

} // namespace
