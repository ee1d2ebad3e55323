#pragma once
// A KLX-684 editor window on the offscreen platform, in a fresh current
// directory, with the platform services faked, and the moves a user makes in
// it.

#include "editors/pattern/window/CellEditor.h"
#include "editors/pattern/window/SidePanel.h"
#include "editors/klx684/frmVRK684.h"
#include "platform/grid/ubGrid.h"
#include "platform/textbox/TextBox.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <QAction>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }

namespace klx684test {

constexpr int kVhf = 0;
constexpr int kVlo = 1;

class Klx684Fixture : public ::testing::Test {
protected:
    void openEditor() {
        editor = std::make_unique<klx684::frmVRK684>();
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    void TearDown() override {
        if (editor) {
            editor->dataSaved = true;
            editor->close();
            editor.reset();
        }
    }

    platform::ubGrid& grid(int band) { return *editor->grid(band); }
    QString cell(int band, int row, int col) { return grid(band).CellText(row, col); }
    pattern::ChannelRecord& record(int band, int row) { return editor->channelTable.at(band, row - 1); }
    pattern::SidePanel& panel() { return dynamic_cast<pattern::SidePanel&>(editor->sidePanel()); }
    pattern::CellEditor& cellEditor() { return dynamic_cast<pattern::CellEditor&>(editor->cellEditor()); }

    void trigger(const char* name) {
        QAction* a = editor->action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void switchBand(int band) { QTest::mouseClick(editor->bandOption(band), Qt::LeftButton); }
    QByteArray readFile(const QString& name) {
        QFile f(dir.file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(dir.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Clicks cell (row, col) of the shown grid, scrolling it into view first.
    void goTo(int row, int col) {
        platform::ubGrid& g = grid(editor->currentBand());
        static_cast<QAbstractItemView&>(g).scrollTo(g.model()->index(row - 1, col - 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, col - 1)).center());
    }
    // Puts the focus into a box and selects its text, so that typing replaces it.
    static void enter(platform::TextBox* box) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
    }

    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    std::unique_ptr<klx684::frmVRK684> editor;
};

} // namespace klx684test
