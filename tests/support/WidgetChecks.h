#pragma once
// Checks of what a window shows a person: how many entries an open drop-down
// list shows.

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace testsupport {

// Opens the list of `combo`, counts the entries it shows whole, and closes it.
inline int openListRows(QComboBox* combo) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitForWindowExposed(view->window())) return -1;
    int whole = 0;
    const QRect area = view->viewport()->rect();
    for (int i = 0; i < combo->count(); ++i)
        if (area.contains(view->visualRect(view->model()->index(i, 0)))) ++whole;
    combo->hidePopup();
    return whole;
}

} // namespace testsupport
