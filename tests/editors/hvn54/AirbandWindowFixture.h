#pragma once
// The HVN-54 editor window on the offscreen platform, with fake dialogs,
// message boxes, printer, shell, a fake serial port and a virtual clock, and
// the moves a user makes in its frequency list.

#include "editors/hvn54/AirbandEditor.h"
#include "editors/hvn54/AirbandSettings.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "support/radio/FakeSerialControl.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class AirbandEditorWindow : public ::testing::Test {
protected:
    testsupport::ScopedCurrentDir dir;
    testsupport::ScopedFakeServices fakes;
    testsupport::FakeSerialControl* comm = nullptr;
    std::unique_ptr<hvn54::AirbandEditor> window;

    void start(QSet<int> ports = {3, 7}) {
        auto control = std::make_unique<testsupport::FakeSerialControl>();
        control->openablePorts = std::move(ports);
        comm = control.get();
        window = std::make_unique<hvn54::AirbandEditor>(std::move(control));
        window->show();
        QCoreApplication::processEvents();
    }

    hvn54::AirbandSettings storedSettings() {
        return hvn54::AirbandSettings::fromRecord(testsupport::fileBytesOrEmpty(dir.file("VRK54")));
    }

    void storeSettings(int portIndex, int count, const QStringList& recent = {}) {
        hvn54::AirbandSettings s;
        s.applyFirstRun();
        s.portMenuIndex = static_cast<qint16>(portIndex);
        s.channelCount = static_cast<qint16>(count);
        for (int i = 0; i < recent.size(); ++i) s.setRecentFile(i + 1, recent[i]);
        testsupport::writeFile(dir.file("VRK54"), s.toRecord());
    }

    QAction* item(const char* name) { return window->menuItem(QString::fromLatin1(name)); }
    QTreeWidget* list() { return window->widgets().frequencyList; }

    QRect rowRect(int row) { return list()->visualItemRect(list()->topLevelItem(row - 1)); }
    // Scrolled into view first, as a person would.
    void clickRow(int row) {
        list()->scrollToItem(list()->topLevelItem(row - 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowRect(row).center());
    }
    QLineEdit* rowEditor() {
        QCoreApplication::processEvents();
        for (QLineEdit* e : list()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Types the text over the edit box's text and ends the edit with `end`.
    void typeInto(QLineEdit* editor, const QString& text, Qt::Key end = Qt::Key_Return) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, end);
        QCoreApplication::processEvents();
    }
    // Clicks the row, which opens its edit box, and types the text.
    void editRow(int row, const QString& text, Qt::Key end = Qt::Key_Return) {
        clickRow(row);
        QLineEdit* editor = rowEditor();
        ASSERT_NE(editor, nullptr);
        typeInto(editor, text, end);
    }

    qint64 elapsed() const { return fakes.clock.elapsedMs; }
};

} // namespace testsupport
