#pragma once
// A KLX-644 editor window built on the offscreen platform, in a fresh current
// directory, with the platform services faked.

#include "editors/klx644/frmVRK644.h"
#include "platform/grid/ubGrid.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace testsupport {

class EditorFixture : public ::testing::Test {
protected:
    // The window with the parts given (by default those of every KLX-644 window).
    void openEditor(pattern::EditorPartsFactory parts = pattern::defaultEditorParts()) {
        editor = std::make_unique<pattern::frmVRK644>(std::move(parts));
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }

    void TearDown() override {
        if (editor) {
            editor->dataSaved = true;
            editor->close();
            editor.reset();
        }
    }

    platform::ubGrid& grid(int band) { return *editor->grid(band); }
    QString cell(int band, int row, int col) { return editor->grid(band)->CellText(row, col); }
    void trigger(const char* name) {
        QAction* a = editor->action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    QByteArray readFile(const QString& name) {
        QFile f(dir.file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QPoint cellCentre(int band, int row, int col) {
        auto& g = grid(band);
        return g.visualRect(g.model()->index(row - 1, col - 1)).center();
    }
    void clickCell(int band, int row, int col) {
        QTest::mouseClick(grid(band).viewport(), Qt::LeftButton, {}, cellCentre(band, row, col));
    }

    ScopedFakeServices services;
    ScopedCurrentDir dir;
    std::unique_ptr<pattern::frmVRK644> editor;
};

} // namespace testsupport
