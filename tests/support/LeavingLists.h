#pragma once
// The ways a user leaves an open drop-down list without picking from it: the
// keys that move the focus on or reach for the menus (they go where the
// keyboard is, to the open list), a wheel step or a press outside the list,
// and Escape; and how a user looks through a list, which leaves it open.

#include "support/HeldKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace testsupport {

// HeldAltF: F with Alt held since before the list opened (Alt+Down opens it),
// so that no press of Alt itself comes with it.
enum class LeaveList { Tab, ShiftTab, Alt, AltF, HeldAltF, F10, MenuKey, WheelAway, PressAway, Escape };

inline constexpr LeaveList kEveryWayOfLeavingAList[] = {
    LeaveList::Tab, LeaveList::ShiftTab, LeaveList::Alt,       LeaveList::AltF,      LeaveList::HeldAltF,
    LeaveList::F10, LeaveList::MenuKey,  LeaveList::WheelAway, LeaveList::PressAway, LeaveList::Escape,
};

inline const char* nameOf(LeaveList how) {
    switch (how) {
    case LeaveList::Tab: return "Tab";
    case LeaveList::ShiftTab: return "Shift+Tab";
    case LeaveList::Alt: return "Alt";
    case LeaveList::AltF: return "Alt+F";
    case LeaveList::HeldAltF: return "F with Alt held from before";
    case LeaveList::F10: return "F10";
    case LeaveList::MenuKey: return "Menu";
    case LeaveList::WheelAway: return "a wheel step away";
    case LeaveList::PressAway: return "a press away";
    case LeaveList::Escape: return "Escape";
    }
    return "?";
}

// Moves the highlight of the open list of `box` one entry down (or up from
// the last) and turns the wheel a step over the list (down, or up from its
// end), as a user looking through it does: the entry marked is not the box's,
// and the list stays open.  Gives how far the step scrolled the list (not at
// all where the list has no scroll bar).
inline int lookThroughOpenList(QComboBox* box) {
    QAbstractItemView* list = box->view();
    QTest::keyClick(list, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
    const QScrollBar* bar = list->verticalScrollBar();
    const int before = bar->value();
    QWidget* under = list->viewport();
    const QPoint at = under->rect().center();
    QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, before < bar->maximum() ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
    return qAbs(bar->value() - before);
}

// Opens the list of `box` and looks through it (lookThroughOpenList).
inline int openListAndLookThrough(QComboBox* box) {
    box->showPopup();
    return lookThroughOpenList(box);
}

// Leaves the open list of `box` as `how` says.
inline void leaveOpenList(QComboBox* box, LeaveList how) {
    QWidget* list = box->view();
    QWidget* popup = list->window();
    // A point beside the list, outside it, in the popup's coordinates.
    const QPoint away(-20, popup->height() + 20);
    switch (how) {
    case LeaveList::Tab: QTest::keyClick(list, Qt::Key_Tab); break;
    case LeaveList::ShiftTab: QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case LeaveList::Alt: QTest::keyClick(list, Qt::Key_Alt, Qt::AltModifier); break;
    case LeaveList::AltF: QTest::keyClick(list, Qt::Key_F, Qt::AltModifier); break;
    case LeaveList::HeldAltF: pressHeld(list, {Qt::Key_F, Qt::AltModifier, QStringLiteral("f")}); break;
    case LeaveList::F10: QTest::keyClick(list, Qt::Key_F10); break;
    case LeaveList::MenuKey: QTest::keyClick(list, Qt::Key_Menu); break;
    case LeaveList::WheelAway: {
        // The open list holds the pointer: a step elsewhere reaches it, outside its bounds.
        QWheelEvent wheel(away, popup->mapToGlobal(away), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(popup, &wheel);
        break;
    }
    case LeaveList::PressAway: QTest::mouseClick(popup, Qt::LeftButton, {}, away); break;
    case LeaveList::Escape: QTest::keyClick(list, Qt::Key_Escape); break;
    }
    QCoreApplication::processEvents();
}

// True while some drop-down list is open.
inline bool aListIsOpen() { return QApplication::activePopupWidget() != nullptr; }

} // namespace testsupport
