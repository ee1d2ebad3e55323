#pragma once
// The satcom editor as the window tests use it: on a fake serial control
// that lets it open COM2 only, its port set to COM2, shown and made the
// active window (the caller waits for it to be active); and the in-place
// edit of a list's row, opened as the user opens it.

#include "editors/satcom/SatcomEditor.h"
#include "support/radio/FakeSerialControl.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace testsupport {

inline std::unique_ptr<satcom::SatcomEditor> shownSatcomEditor() {
    auto comm = std::make_unique<FakeSerialControl>();
    comm->openablePorts = {2};
    auto window = std::make_unique<satcom::SatcomEditor>(std::move(comm));
    window->transfers().setPortNumber(2);
    window->show();
    window->activateWindow();
    return window;
}

// The in-place edit of row `position` (from 1) of `view`, opened by F2 on
// the chosen row; null when none opened.
inline QLineEdit* openRowEdit(QTreeWidget* view, int position) {
    view->setFocus();
    view->setCurrentItem(view->topLevelItem(position - 1));
    QTest::keyClick(view, Qt::Key_F2);
    QCoreApplication::processEvents();
    QLineEdit* edit = nullptr;
    for (QLineEdit* e : view->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
    return edit;
}

} // namespace testsupport
