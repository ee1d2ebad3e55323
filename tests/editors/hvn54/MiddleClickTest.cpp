// On X11 a middle click pastes the selection.  The HVN-54's boxes take it as
// they take the clipboard: into the frequency list's edit box and the serial
// number prompt a middle click brings what Ctrl+V of the same text brings,
// checked as that is.  Runs where the platform has a
// selection (xcb); Hvn54MiddleClickOnX runs it there.
#include "editors/hvn54/AirbandEditor.h"
#include "support/FakeServices.h"
#include "support/Pasting.h"
#include "support/TempDir.h"
#include "support/XServerRun.h"
#include "support/radio/FakeSerialControl.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using testsupport::PasteRoute;

namespace {

class Hvn54MiddleClick : public ::testing::Test {
protected:
    // A fresh window with six channels, as a first start opens it.
    void start() {
        window.reset();
        QFile::remove(dir.file(QStringLiteral("VRK54")));
        fakes.printer.output.clear();
        window = std::make_unique<hvn54::AirbandEditor>(std::make_unique<testsupport::FakeSerialControl>());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->widgets().channelCountBox->setCurrentIndex(1);
    }

    // What `text` pasted over channel 2's frequency, and Enter, leave: the
    // edit box's text before Enter, the row, the status line, and whether the
    // edit box opened again.
    QStringList pasteIntoRow(PasteRoute route, const QString& text) {
        start();
        QLineEdit* editor = editRow2();
        if (!editor) return {QStringLiteral("no edit box")};
        testsupport::pasteOver(editor, route, text);
        const QString shown = editor->text();
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        const QLabel* status = window->widgets().statusLine;
        return {QStringLiteral("shown: ") + shown,
                QStringLiteral("row: ") + window->channels().rowText(2) + u' ' + window->channels().rowBand(2),
                QStringLiteral("status: ") + (status->isVisible() ? status->text() : QString()),
                QStringLiteral("editing again: %1").arg(rowEditor() != nullptr)};
    }

    // Channel 2's edit box, opened by a click on the row.
    QLineEdit* editRow2() {
        QTreeWidget* list = window->widgets().frequencyList;
        list->scrollToItem(list->topLevelItem(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        return rowEditor();
    }

    // The prompt of Print, shown.
    QPlainTextEdit* showPrompt() {
        fakes.fileDialogs.printerAnswers = {true};
        window->menuItem(QStringLiteral("mprint"))->trigger();
        return window->widgets().serialEntry;
    }

    // What `text` pasted into the prompt of Print leaves: the prompt, the echo
    // of its last character, the serial number and the printout.
    QStringList pasteIntoPrompt(PasteRoute route, const QString& text) {
        start();
        QPlainTextEdit* entry = showPrompt();
        if (route == PasteRoute::MiddleClick) {
            testsupport::middleClick(entry->viewport(), text, testsupport::endOf(entry->viewport()));
        } else if (route == PasteRoute::Drop) {
            dropAtEnd(entry->viewport(), text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        }
        return {QStringLiteral("shown: ") + entry->toPlainText(),
                QStringLiteral("echo: ") + window->widgets().serialEcho->text(),
                QStringLiteral("serial: ") + window->printing().serialText(),
                QStringLiteral("printed: ") + fakes.printer.output.join(u'|')};
    }

    // Drops `text` at the end of the prompt, as one dragged from another program.
    static void dropAtEnd(QWidget* viewport, const QString& text) {
        QMimeData mime;
        mime.setText(text);
        const QPoint end = testsupport::endOf(viewport);
        QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    }

    QLineEdit* rowEditor() {
        QCoreApplication::processEvents();
        for (QLineEdit* e : window->widgets().frequencyList->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }

    testsupport::ScopedCurrentDir dir;
    testsupport::ScopedFakeServices fakes;
    std::unique_ptr<hvn54::AirbandEditor> window;
};

TEST_F(Hvn54MiddleClick, PastesWhatCtrlVPastes) {
    if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has no selection";
    for (const char* frequency : {"136.975", "118.020", "1\r18.005"}) {
        SCOPED_TRACE(frequency);
        const QString text = QString::fromLatin1(frequency);
        EXPECT_EQ(pasteIntoRow(PasteRoute::MiddleClick, text), pasteIntoRow(PasteRoute::CtrlV, text));
    }
    for (const char* serial : {"AB", "12345678", "XY\r\n"}) {
        SCOPED_TRACE(serial);
        const QString text = QString::fromLatin1(serial);
        EXPECT_EQ(pasteIntoPrompt(PasteRoute::MiddleClick, text), pasteIntoPrompt(PasteRoute::CtrlV, text));
    }
}

TEST(Hvn54MiddleClickOnX, PastesWhatCtrlVPastes) {
    testsupport::expectPassOnXServer(QStringLiteral("Hvn54MiddleClick.PastesWhatCtrlVPastes"));
}

// Every way of pasting puts only the serial number's characters into the
// prompt: control bytes, a NUL, line breaks and what Latin-1 has not stay
// out, and Enter then stores what is left.
TEST_F(Hvn54MiddleClick, PromptTakesOnlyTheSerialNumbersCharacters) {
    QList<PasteRoute> routes = {PasteRoute::CtrlV, PasteRoute::Drop};
    if (QGuiApplication::clipboard()->supportsSelection()) routes << PasteRoute::MiddleClick;
    const QString pasted = QStringLiteral("1\x01"
                                          "2") +
                           QChar(0) + QStringLiteral("3\x1B\t4\x7F\r\n5\u0085\u20AC");
    for (const PasteRoute route : routes) {
        SCOPED_TRACE(::testing::PrintToString(route));
        EXPECT_EQ(pasteIntoPrompt(route, pasted), QStringList({"shown: 12345", "echo: 5", "serial: ", "printed: "}));
        QTest::keyClick(window->widgets().serialEntry, Qt::Key_Return);
        EXPECT_EQ(window->printing().serialText(), "12345");
        EXPECT_EQ(window->settings().serialNumber, QByteArray("12345   "));

        // Nothing that can go in: the prompt keeps its text.
        EXPECT_EQ(pasteIntoPrompt(route, QStringLiteral("\r\n")),
                  QStringList({"shown: ", "echo: ", "serial: ", "printed: "}));
    }
}

// A drop that puts text in is a Copy, and one that puts nothing in is
// refused, so that a source that honours a Move never deletes text that
// went nowhere.
TEST_F(Hvn54MiddleClick, ADropIsACopyWhereTextGoesInAndRefusedWhereNone) {
    start();
    QPlainTextEdit* entry = showPrompt();
    const QPoint end = testsupport::endOf(entry->viewport());
    EXPECT_EQ(testsupport::dropAnswers(entry->viewport(), end, QStringLiteral("\r\n\t")), "over: refused");
    EXPECT_EQ(testsupport::dropAnswers(entry->viewport(), end, QStringLiteral("12")), "over: Copy, dropped: Copy");
    EXPECT_EQ(testsupport::dropAnswers(entry->viewport(), end, QStringLiteral("1"), Qt::MoveAction), "over: refused");
    EXPECT_EQ(entry->toPlainText(), "12");

    // The frequency is judged when the edit ends.
    QLineEdit* editor = editRow2();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(testsupport::dropAnswers(editor, testsupport::endOf(editor), QStringLiteral("121.500")),
              "over: Copy, dropped: Copy");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->channels().rowText(2), "121.500");
}

TEST(Hvn54MiddleClickOnX, PromptTakesOnlyTheSerialNumbersCharacters) {
    testsupport::expectPassOnXServer(QStringLiteral("Hvn54MiddleClick.PromptTakesOnlyTheSerialNumbersCharacters"));
}

} // namespace
