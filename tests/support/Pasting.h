#pragma once
// The ways a user puts text from outside into a line box (a TextBox, or Qt's
// own line edit where a view edits in place): Ctrl+V, Shift+Insert, the box's
// context menu, a drop from another program, and on X11 a middle click, which
// pastes the selection (text merely selected anywhere); and how a box answers
// a drop.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace testsupport {

enum class PasteRoute { CtrlV, ShiftInsert, ContextMenu, Drop, MiddleClick };

inline std::ostream& operator<<(std::ostream& os, PasteRoute route) {
    switch (route) {
    case PasteRoute::CtrlV: return os << "Ctrl+V";
    case PasteRoute::ShiftInsert: return os << "Shift+Insert";
    case PasteRoute::ContextMenu: return os << "context menu Paste";
    case PasteRoute::Drop: return os << "drop";
    case PasteRoute::MiddleClick: return os << "middle click";
    }
    return os;
}

// Chooses "Paste" in the context menu of `box`, as a right click and a click
// on the entry do.
inline void pasteFromContextMenu(QLineEdit* box) {
    bool chosen = false;
    auto choosePaste = [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == QLatin1String("&Paste") && action->isEnabled()) {
                action->trigger();
                chosen = true;
            }
        menu->close();
    };
    // A menu that runs modally is chosen from while it runs, one that only
    // pops up once the event has come back; the timer ends with this call.
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, box, choosePaste);
    whileOpen.start(0);
    const QPoint at(2, box->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    if (!chosen) choosePaste();
    EXPECT_TRUE(chosen) << "no Paste entry in the context menu";
    // A closed menu hands the window its activation back on a desktop; the
    // offscreen platform leaves no window active.
    if (QApplication::activeWindow() != box->window()) {
        box->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
    }
}

// A point of `box` past the end of its text.
inline QPoint endOf(const QWidget* box) { return {box->width() - 2, box->height() / 2}; }

// Drops `text` at the end of `box`, as one dragged from another program.
inline void dropAtEnd(QLineEdit* box, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPoint end = endOf(box);
    QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

// How `target` answers `text` dragged over it and dropped at `at` from a
// program that lets it be copied or moved (or, with `offered`, only what
// that says) and proposes a Move, as most do: the action it offers while the
// text is over it, and the one it ends the drop with, each "refused" (which
// the program that dragged the text learns as IgnoreAction) or the action
// ("Copy", "Move").  As Qt does, a drag refused over the target ends there:
// no drop follows, and the answer is "over: refused" alone.
// `mime` carries what is dragged, where a test drags more than text.
inline QString dropAnswers(QWidget* target, QPoint at, const QMimeData* mime,
                           Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    // Shift held: the proposed action is a Move.
    QDragEnterEvent enter(at, offered, mime, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return QStringLiteral("over: refused");
    QDragMoveEvent move(at, offered, mime, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) return QStringLiteral("over: refused");
    QDropEvent drop(at, offered, mime, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(target, &drop);
    auto answer = [](const QDropEvent& event) {
        if (!event.isAccepted()) return QStringLiteral("refused");
        switch (event.dropAction()) {
        case Qt::CopyAction: return QStringLiteral("Copy");
        case Qt::MoveAction: return QStringLiteral("Move");
        default: return QStringLiteral("another action");
        }
    };
    return QStringLiteral("over: ") + answer(move) + QStringLiteral(", dropped: ") + answer(drop);
}

inline QString dropAnswers(QWidget* target, QPoint at, const QString& text,
                           Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    QMimeData mime;
    mime.setText(text);
    return dropAnswers(target, at, &mime, offered);
}

// Makes `text` the X selection, as selecting it in another program does, and
// middle-clicks `widget` at `at`.  Only a platform with a selection (xcb)
// pastes it.
inline void middleClick(QWidget* widget, const QString& text, QPoint at) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
    QTest::mouseClick(widget, Qt::MiddleButton, {}, at);
}

// Puts `text` from outside into `box` the way `route` does: over the
// selection or at the caret (Ctrl+V, Shift+Insert, the context menu), at the
// end (a drop, a middle click, which never paste over a selection).
inline void pasteIn(QLineEdit* box, PasteRoute route, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    switch (route) {
    case PasteRoute::CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
    case PasteRoute::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case PasteRoute::ContextMenu: pasteFromContextMenu(box); break;
    case PasteRoute::Drop: dropAtEnd(box, text); break;
    case PasteRoute::MiddleClick: middleClick(box, text, endOf(box)); break;
    }
}

// Replaces the whole text of `box` by `text` from outside, the way `route`
// does: the text selected and the clipboard's text pasted over it, or, for a
// drop and a middle click, the text selected, deleted with the Delete key,
// and `text` put in.
inline void pasteOver(QLineEdit* box, PasteRoute route, const QString& text) {
    box->selectAll();
    if (route == PasteRoute::Drop || route == PasteRoute::MiddleClick) QTest::keyClick(box, Qt::Key_Delete);
    pasteIn(box, route, text);
}

// Puts `text` from outside after the text of `box`, the way `route` does.
inline void pasteAtEnd(QLineEdit* box, PasteRoute route, const QString& text) {
    box->end(false);
    pasteIn(box, route, text);
}

} // namespace testsupport
