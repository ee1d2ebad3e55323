#pragma once
// The ways a user leaves an open drop-down list without picking from it: the
// keys that move the focus on or reach for the menus (they go where the
// keyboard is, to the open list), a wheel step or a press outside the list,
// and Escape.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

namespace testsupport {

enum class LeaveList { Tab, ShiftTab, Alt, AltF, F10, MenuKey, WheelAway, PressAway, Escape };

inline constexpr LeaveList kEveryWayOfLeavingAList[] = {
    LeaveList::Tab,     LeaveList::ShiftTab,  LeaveList::Alt,       LeaveList::AltF,   LeaveList::F10,
    LeaveList::MenuKey, LeaveList::WheelAway, LeaveList::PressAway, LeaveList::Escape,
};

inline const char* nameOf(LeaveList how) {
    switch (how) {
    case LeaveList::Tab: return "Tab";
    case LeaveList::ShiftTab: return "Shift+Tab";
    case LeaveList::Alt: return "Alt";
    case LeaveList::AltF: return "Alt+F";
    case LeaveList::F10: return "F10";
    case LeaveList::MenuKey: return "Menu";
    case LeaveList::WheelAway: return "a wheel step away";
    case LeaveList::PressAway: return "a press away";
    case LeaveList::Escape: return "Escape";
    }
    return "?";
}

// Moves the highlight of the open list of `box` one entry down (or up from
// the last), as a user looking through it does: the entry marked is not the
// box's.
inline void lookThroughOpenList(QComboBox* box) {
    QTest::keyClick(box->view(), box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
}

// Opens the list of `box` and looks through it (lookThroughOpenList).
inline void openListAndLookThrough(QComboBox* box) {
    box->showPopup();
    lookThroughOpenList(box);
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
