#pragma once
// The ways a user puts text from outside into a text box: Ctrl+V, Shift+Insert,
// the box's context menu, and a drop from another program.

#include "platform/textbox/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace testsupport {

enum class PasteRoute { CtrlV, ShiftInsert, ContextMenu, Drop };

inline std::ostream& operator<<(std::ostream& os, PasteRoute route) {
    switch (route) {
    case PasteRoute::CtrlV: return os << "Ctrl+V";
    case PasteRoute::ShiftInsert: return os << "Shift+Insert";
    case PasteRoute::ContextMenu: return os << "context menu Paste";
    case PasteRoute::Drop: return os << "drop";
    }
    return os;
}

// Chooses "Paste" in the context menu of `box`, as a right click and a click
// on the entry do.
inline void pasteFromContextMenu(platform::TextBox* box) {
    bool chosen = false;
    QTimer::singleShot(0, box, [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            if (action->text() == QLatin1String("&Paste") && action->isEnabled()) {
                action->trigger();
                chosen = true;
            }
        menu->close();
    });
    const QPoint at(2, box->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    EXPECT_TRUE(chosen) << "no Paste entry in the context menu";
    // A closed menu hands the window its activation back on a desktop; the
    // offscreen platform leaves no window active.
    if (QApplication::activeWindow() != box->window()) {
        box->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
    }
}

// Drops `text` at the end of `box`, as one dragged from another program.
inline void dropAtEnd(platform::TextBox* box, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPoint end(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

// Replaces the whole text of `box` by `text` from outside, the way `route`
// does: the text selected and the clipboard's text pasted over it, or, for a
// drop, the text selected, deleted with the Delete key, and `text` dropped.
inline void pasteOver(platform::TextBox* box, PasteRoute route, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    switch (route) {
    case PasteRoute::CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
    case PasteRoute::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case PasteRoute::ContextMenu: pasteFromContextMenu(box); break;
    case PasteRoute::Drop:
        QTest::keyClick(box, Qt::Key_Delete);
        dropAtEnd(box, text);
        break;
    }
}

} // namespace testsupport
