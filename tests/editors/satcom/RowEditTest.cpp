// The in-place edits of the address, phone number and description rows
// change only what the user puts in or takes out.  A row a file gave bytes
// no key types (control bytes, the frame's start byte) keeps them through
// every edit elsewhere in it: keys held with any modifier, pastes by every
// route, an input method's text, drops, and the edit's own copies, which go
// back whole.  What a row does not take never goes in, and ending the edit
// stores exactly the edit's text once the row's check takes it: the check
// judges what the user can have put in, so a phone number holding a control
// byte from its file takes digits typed into it, and the byte stays where it
// is.  A row ended as it came is no edit: nothing is said.  SatcomRowEditOnX runs
// the same on a real X server, where a middle click pastes the selection and
// the context menu is a real popup.
#include "ShownSatcomEditor.h"
#include "editors/satcom/SatcomEditor.h"
#include "editors/satcom/SatcomText.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/HeldKeys.h"
#include "support/Pasting.h"
#include "support/TempDir.h"
#include "support/XServerRun.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace satcom;
using testsupport::HeldKey;
using testsupport::PasteRoute;
using testsupport::TypedKey;

namespace {

// Row 2 of each list as kRowEditFile brings it; the list and the edit show
// each control character as its mark (0x81 and 0x9D are bytes the code page
// leaves undefined).
const QString kFileAddress = QStringLiteral("a\rb\x7F\x81@c\u00C8");
const QString kFilePhone = QStringLiteral("+44\x01"
                                          "12");
const QString kFileDescription = QStringLiteral("\x1B\x9DN\tm\u00C8");
const std::pair<ListKind, QString> kFileRows[] = {
    {ListKind::Addresses, kFileAddress},
    {ListKind::PhoneNumbers, kFilePhone},
    {ListKind::Descriptions, kFileDescription},
};
const QByteArray kRowEditFile = QByteArray("\xC8P\x02+44\x01"
                                           "12\xC9"
                                           "\xC8N\x02\x1B\x9DN\tm\xC8\xC9"
                                           "\xC8"
                                           "A\x02\x21"
                                           "a\rb\x7F\x81@c\xC8\xC9");

using RowEditAction = std::function<void(QLineEdit*)>;

class SatcomRowEdit : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::writeFile(dir.file("rows.944"), kRowEditFile);
        window = testsupport::shownSatcomEditor();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QTreeWidget* list(ListKind kind) { return window->widgets().list(kind); }

    // Opens the file again, so that every row is as it brought it, edits row
    // 2 of `kind` from the end of its text, ends the edit with Enter (unless
    // `edit` ended it) and gives what the row then stores; the list shows
    // the same.
    QString storedAfter(ListKind kind, const RowEditAction& edit) {
        fakes.fileDialogs.openAnswers.push_back(dir.file("rows.944"));
        window->widgets().toolbarButton(QStringLiteral("open"))->trigger();
        QPointer<QLineEdit> box = testsupport::openRowEdit(list(kind), 2);
        if (!box) return QStringLiteral("<no edit>");
        EXPECT_EQ(box->text(), shownText(window->rows().data().rowText(kind, 2)));
        box->end(false);
        edit(box);
        if (box && box->isVisible()) QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        const QString stored = window->rows().data().rowText(kind, 2);
        EXPECT_EQ(list(kind)->topLevelItem(1)->text(SatcomWidgets::kMainColumn), shownText(stored));
        return stored;
    }

    testsupport::ScopedFakeServices fakes;
    testsupport::ScopedCurrentDir dir;
    std::unique_ptr<SatcomEditor> window;
};

struct RowEditCase {
    const char* what;
    ListKind kind;
    RowEditAction edit;
    QString stored;
};

// A key types what the row takes of its text, whatever modifiers it is held
// with; a key held with Ctrl types nothing (its command stands).
TEST_F(SatcomRowEdit, AKeyChangesOnlyWhatItTypes) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const TypedKey keys[] = {
        {{Qt::Key_X, {}, QStringLiteral("x")}, QStringLiteral("x")},
        {{Qt::Key_A, shift, QStringLiteral("A")}, QStringLiteral("A")},
        {{Qt::Key_5, keypad, QStringLiteral("5")}, QStringLiteral("5")},
        {{Qt::Key_Plus, keypad, QStringLiteral("+")}, QStringLiteral("+")},
        {{Qt::Key_5, ctrl | keypad, QStringLiteral("5")}, QString()},
        {{Qt::Key_E, ctrl, QStringLiteral("\x05")}, QString()},
        {{Qt::Key_E, ctrl | shift, QStringLiteral("\x05")}, QString()},
        {{Qt::Key_Space, ctrl, QStringLiteral(" ")}, QString()},
        {{Qt::Key_unknown, {}, QStringLiteral("\u00E9")}, QStringLiteral("\u00E9")},
        {{Qt::Key_unknown, {}, QStringLiteral("\u20AC")}, QStringLiteral("\u20AC")}, // a byte of the unit's own
        {{Qt::Key_unknown, {}, QStringLiteral("\u0416")}, QString()},
        {{Qt::Key_unknown, {}, QStringLiteral("\u00C8")}, QString()}, // the frame's start
        {{Qt::Key_unknown, {}, QString::fromUtf8("😀")}, QString()},
        {testsupport::altGrWindows(Qt::Key_Q, QStringLiteral("@")), QStringLiteral("@")},
        {testsupport::altGrX11(Qt::Key_Minus, QStringLiteral("-")), QStringLiteral("-")},
    };
    // An address and a description take any characters a key types.
    const std::pair<ListKind, QString> anyCharacters[] = {{ListKind::Addresses, kFileAddress},
                                                          {ListKind::Descriptions, kFileDescription}};
    for (const auto& [kind, row] : anyCharacters) {
        for (const TypedKey& k : keys) {
            SCOPED_TRACE(testing::Message() << row.toStdString() << ", " << k.key);
            EXPECT_EQ(storedAfter(kind,
                                  [&k](QLineEdit* box) {
                                      testsupport::pressHeld(box, k.key);
                                      QTest::keyClicks(box, QStringLiteral("B"));
                                  }),
                      row + k.typed + QStringLiteral("B"));
        }
    }

    // Keys at a place of their own: a phone number takes digits beside the
    // control byte its file put in it, and with the byte taken out.
    const RowEditCase placed[] = {
        {"a digit at the end", ListKind::PhoneNumbers, [](QLineEdit* box) { QTest::keyClicks(box, "9"); },
         kFilePhone + "9"},
        {"nothing typed", ListKind::PhoneNumbers, [](QLineEdit*) {}, kFilePhone},
        {"a digit and the control byte taken out", ListKind::PhoneNumbers,
         [](QLineEdit* box) {
             QTest::keyClicks(box, "9");
             box->setCursorPosition(4);
             QTest::keyClick(box, Qt::Key_Backspace);
         },
         QStringLiteral("+44129")},
        {"the control byte deleted, a keypad digit typed there", ListKind::PhoneNumbers,
         [](QLineEdit* box) {
             box->setCursorPosition(3);
             QTest::keyClick(box, Qt::Key_Delete);
             testsupport::pressHeld(box, {Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7")});
         },
         QStringLiteral("+44712")},
        {"an address typed into at its start", ListKind::Addresses,
         [](QLineEdit* box) {
             box->home(false);
             QTest::keyClicks(box, "Z");
         },
         QStringLiteral("Za\rb\x7F\x81@c\u00C8")},
        {"the frame byte of a description replaced", ListKind::Descriptions,
         [](QLineEdit* box) {
             QTest::keyClick(box, Qt::Key_Backspace);
             QTest::keyClicks(box, "E");
         },
         QStringLiteral("\x1B\x9DN\tmE")},
    };
    for (const RowEditCase& c : placed) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(storedAfter(c.kind, c.edit), c.stored);
        EXPECT_EQ(window->widgets().warning->text(), "");
    }
    // What the user typed is refused by the row's rule, with the reason.
    EXPECT_EQ(storedAfter(ListKind::PhoneNumbers, [](QLineEdit* box) { QTest::keyClicks(box, "x"); }), kFilePhone);
    EXPECT_EQ(window->widgets().warning->text(), "Not a phone number");
}

// Text from outside brings what the row takes of it, by every route (the
// clipboard by key and by menu, a drop, a middle click, an input method),
// and a drop of which nothing would go in is refused.
TEST_F(SatcomRowEdit, OutsideTextBringsOnlyWhatTheRowTakes) {
    const QString mixed = QString::fromUtf8("x\x01中\tÈ€\r\ny");
    struct RowCase {
        ListKind kind;
        QString pasted;
        QString stored;
    };
    const RowCase rows[] = {
        {ListKind::Addresses, mixed, QStringLiteral("a\rb\x7F\x81@c\u00C8x\u20ACy")},
        // The file's control byte stays where it is.
        {ListKind::PhoneNumbers, QStringLiteral("9\t\x01"), kFilePhone + "9"},
        {ListKind::Descriptions, mixed, QStringLiteral("\x1B\x9DN\tm\u00C8x\u20ACy")},
    };
    QList<PasteRoute> pasteRoutes = {PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::ContextMenu,
                                     PasteRoute::Drop};
    if (QGuiApplication::clipboard()->supportsSelection()) pasteRoutes << PasteRoute::MiddleClick;
    for (const RowCase& row : rows) {
        SCOPED_TRACE(row.pasted.toStdString());
        for (const PasteRoute route : pasteRoutes) {
            SCOPED_TRACE(testing::PrintToString(route));
            EXPECT_EQ(storedAfter(row.kind, [&](QLineEdit* box) { testsupport::pasteAtEnd(box, route, row.pasted); }),
                      row.stored);
        }
        SCOPED_TRACE("input method");
        EXPECT_EQ(storedAfter(row.kind,
                              [&](QLineEdit* box) {
                                  QInputMethodEvent commit;
                                  commit.setCommitString(row.pasted);
                                  QApplication::sendEvent(box, &commit);
                              }),
                  row.stored);
    }

    for (const auto& [kind, row] : kFileRows) {
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(storedAfter(kind,
                              [](QLineEdit* box) {
                                  EXPECT_EQ(testsupport::dropAnswers(box, testsupport::endOf(box),
                                                                     QString::fromUtf8("\x01\t中😀\r\n")),
                                            QStringLiteral("over: refused"));
                              }),
                  row);
    }
}

// The edit's own copies (copied, cut, dropped, the selection it made) are the
// row's text already, what the file brought included, and go back whole
// whatever was selected since.
TEST_F(SatcomRowEdit, TheEditsOwnCopiesGoBackWhole) {
    const RowEditAction selectCopySelectPaste = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    const RowEditAction copyAnotherSelectionPasteAtEnd = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    const RowEditAction cutShiftInsert = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    };
    const RowEditAction copyDropAtEnd = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* own = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(testsupport::dropAnswers(box, testsupport::endOf(box), own),
                  QStringLiteral("over: Copy, dropped: Copy"));
    };
    std::vector<RowEditCase> cases = {
        {"select all, copy, select all, paste", ListKind::Addresses, selectCopySelectPaste, kFileAddress},
        {"select all, copy, select all, paste", ListKind::PhoneNumbers, selectCopySelectPaste, kFilePhone},
        {"select all, copy, select all, paste", ListKind::Descriptions, selectCopySelectPaste, kFileDescription},
        {"copy, another selection, paste at the end", ListKind::Addresses, copyAnotherSelectionPasteAtEnd,
         kFileAddress + kFileAddress},
        {"copy, another selection, paste at the end", ListKind::Descriptions, copyAnotherSelectionPasteAtEnd,
         kFileDescription + kFileDescription},
        {"cut, Shift+Insert", ListKind::Addresses, cutShiftInsert, kFileAddress},
        {"cut, Shift+Insert", ListKind::PhoneNumbers, cutShiftInsert, kFilePhone},
        {"cut, Shift+Insert", ListKind::Descriptions, cutShiftInsert, kFileDescription},
        {"copy, drop at the end", ListKind::Addresses, copyDropAtEnd, kFileAddress + kFileAddress},
        {"copy, drop at the end", ListKind::Descriptions, copyDropAtEnd, kFileDescription + kFileDescription},
    };
    if (QGuiApplication::clipboard()->supportsSelection()) {
        // The selection the edit makes, middle-clicked at its end.
        const RowEditAction selectMiddleClick = [](QLineEdit* box) {
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
            QTest::mouseClick(box, Qt::MiddleButton, {}, testsupport::endOf(box));
        };
        cases.push_back(
            {"selection middle-clicked", ListKind::Addresses, selectMiddleClick, kFileAddress + kFileAddress});
        cases.push_back({"selection middle-clicked", ListKind::Descriptions, selectMiddleClick,
                         kFileDescription + kFileDescription});
    }
    for (const RowEditCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", row " << c.stored.toStdString());
        EXPECT_EQ(storedAfter(c.kind, c.edit), c.stored);
    }
}

// A row the check would refuse, as a file may bring it (too long, not a
// phone number, empty), ended as it came by every way an edit ends: it is
// no edit, so nothing is judged or said, and the file saves back whole.
TEST_F(SatcomRowEdit, ARowEndedAsItCameIsNotJudged) {
    const QByteArray refusedRows = QByteArray("\xC8P\x02"
                                              "12-34\xC9"
                                              "\xC8N\x02"
                                              "Description 13\xC9"
                                              "\xC8"
                                              "A\x02\x21") +
                                   QByteArray(40, 'a') + "\xC9";
    testsupport::writeFile(dir.file("refused.944"), refusedRows);
    fakes.fileDialogs.openAnswers.push_back(dir.file("refused.944"));
    window->widgets().toolbarButton(QStringLiteral("open"))->trigger();
    const std::pair<ListKind, int> rows[] = {
        {ListKind::PhoneNumbers, 2},
        {ListKind::PhoneNumbers, 3}, // empty
        {ListKind::Descriptions, 2},
        {ListKind::Addresses, 2},
    };
    struct Way {
        const char* name;
        std::function<void(QLineEdit*, QTreeWidget*)> end;
    };
    const Way ways[] = {
        {"Return", [](QLineEdit* box, QTreeWidget*) { QTest::keyClick(box, Qt::Key_Return); }},
        {"Tab", [](QLineEdit* box, QTreeWidget*) { QTest::keyClick(box, Qt::Key_Tab); }},
        {"a click on another row",
         [](QLineEdit*, QTreeWidget* view) {
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                               view->visualItemRect(view->topLevelItem(0)).center());
         }},
    };
    for (const auto& [kind, position] : rows) {
        for (const Way& way : ways) {
            SCOPED_TRACE(testing::Message() << way.name << ", row " << position << " of list " << int(kind));
            const QString before = window->rows().data().rowText(kind, position);
            QPointer<QLineEdit> box = testsupport::openRowEdit(list(kind), position);
            ASSERT_FALSE(box.isNull());
            way.end(box, list(kind));
            QCoreApplication::processEvents();
            EXPECT_EQ(window->widgets().warning->text(), "");
            EXPECT_EQ(fakes.sound.beeps, 0);
            EXPECT_EQ(window->rows().data().rowText(kind, position), before);
            // An edit the way opened on the next row is given up.
            for (QLineEdit* open : list(kind)->findChildren<QLineEdit*>())
                if (open->isVisible()) QTest::keyClick(open, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
    }
    fakes.fileDialogs.saveAnswers.push_back(dir.file("saved.944"));
    window->widgets().toolbarButton(QStringLiteral("save"))->trigger();
    EXPECT_EQ(testsupport::fileBytes(dir.file("saved.944")).toHex(' '), refusedRows.toHex(' '));
}

TEST(SatcomRowEditOnX, EveryEditOfARowFromAFile) {
    testsupport::expectPassOnXServer(QStringLiteral("SatcomRowEdit.*"), 4);
}

} // namespace
