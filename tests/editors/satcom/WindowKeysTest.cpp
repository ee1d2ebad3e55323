// Keys held with Alt or Meta are the window's: in the satcom editor's text
// entries (a list's in-place edit, the message editor) they type nothing and
// reach the window.  AltGr types as a plain key.
#include "editors/satcom/SatcomEditor.h"
#include "support/FakeServices.h"
#include "support/HeldKeys.h"
#include "support/radio/FakeSerialControl.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace satcom;

namespace {

using testsupport::HeldKey;

class SatcomWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        auto comm = std::make_unique<testsupport::FakeSerialControl>();
        comm->openablePorts = {2};
        window = std::make_unique<SatcomEditor>(std::move(comm));
        window->transfers().setPortNumber(2);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QTreeWidget* list(ListKind kind) { return window->widgets().list(kind); }
    // Presses every window key in `entry`, whose text `text` gives: none
    // changes it, each reaches the window.
    template <class Text>
    void expectWindowKeysTypeNothing(QWidget* entry, Text text) {
        testsupport::WindowKeyWatcher watcher(window.get());
        const QString before = text();
        for (const HeldKey& k : testsupport::windowKeys()) {
            SCOPED_TRACE(testing::Message() << k);
            const int reached = watcher.presses;
            testsupport::pressHeld(entry, k);
            EXPECT_EQ(text(), before);
            EXPECT_EQ(watcher.presses, reached + 1);
        }
    }

    testsupport::ScopedFakeServices fakes;
    std::unique_ptr<SatcomEditor> window;
};

TEST_F(SatcomWindowKeys, AltAndMetaKeysTypeNothingInAnyEntry) {
    struct Case {
        ListKind kind;
        const char* typed;
        HeldKey altGr;
        const char* stored;
    };
    const Case cases[] = {
        {ListKind::Addresses, "ab", testsupport::altGrWindows(Qt::Key_Q, QStringLiteral("@")), "ab@"},
        {ListKind::PhoneNumbers, "12", testsupport::altGrX11(Qt::Key_3, QStringLiteral("3")), "123"},
        {ListKind::Descriptions, "cd", testsupport::altGrX11(Qt::Key_Minus, QStringLiteral("-")), "cd-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        list(c.kind)->setFocus();
        list(c.kind)->setCurrentItem(list(c.kind)->topLevelItem(1));
        QTest::keyClick(list(c.kind), Qt::Key_F2);
        QCoreApplication::processEvents();
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : list(c.kind)->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        expectWindowKeysTypeNothing(editor, [editor] { return editor->text(); });
        testsupport::pressHeld(editor, c.altGr);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->rows().data().rowText(c.kind, 2), QString::fromLatin1(c.stored));
    }

    QTreeWidget* messages = list(ListKind::Messages);
    QTest::mouseClick(messages->viewport(), Qt::LeftButton, {},
                      messages->visualItemRect(messages->topLevelItem(2)).center());
    QPlainTextEdit* message = window->widgets().messageEditor;
    QTest::keyClicks(message, QStringLiteral("hi"));
    expectWindowKeysTypeNothing(message, [message] { return message->toPlainText(); });
    testsupport::pressHeld(message, testsupport::altGrWindows(Qt::Key_Q, QStringLiteral("@")));
    EXPECT_EQ(window->rows().data().messages[2].fullText, QStringLiteral("hi@"));
}

} // namespace
