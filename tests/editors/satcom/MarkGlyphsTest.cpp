// The marks the satcom editor shows for a file's control bytes are drawn, not
// left as the empty box a font shows for a character it lacks: every mark
// has a glyph in the font of each box that shows a file's text, taken from a
// family the box names rather than from whatever family the machine would
// find for it.  Unlike the other window tests, this one depends on the fonts
// the set-up installs: that they draw the marks in the editor's bold faces
// is what it checks.
#include "ShownSatcomEditor.h"
#include "editors/satcom/SatcomEditor.h"
#include "editors/satcom/SatcomText.h"
#include "support/FakeServices.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace satcom;

namespace {

// Each mark the editor shows in place of a byte (the bytes below 32, DEL
// and the five the code page leaves undefined).
QString everyByteMark() {
    QString marks;
    for (int b = 0; b < 256; ++b) {
        const QString text = textFromBytes(QByteArray(1, static_cast<char>(b)));
        const QString shown = shownText(text);
        if (shown != text) marks += shown;
    }
    return marks;
}

// The family `mark` is drawn in with `font`, as a box lays it out.
QString drawingFamily(const QFont& font, QChar mark) {
    QTextLayout layout(QString(mark), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.first().rawFont().familyName() : QString();
}

TEST(SatcomMarkGlyphs, EveryMarkHasAGlyphInTheFontOfEachBoxThatShowsIt) {
    testsupport::ScopedFakeServices fakes;
    const std::unique_ptr<SatcomEditor> window = testsupport::shownSatcomEditor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString marks = everyByteMark();
    ASSERT_EQ(marks.size(), 32 + 1 + 5);

    const std::pair<const char*, ListKind> lists[] = {
        {"messages", ListKind::Messages},
        {"addresses", ListKind::Addresses},
        {"phone numbers", ListKind::PhoneNumbers},
        {"descriptions", ListKind::Descriptions},
    };
    std::vector<std::pair<std::string, QFont>> boxes;
    for (const auto& [name, kind] : lists) {
        QTreeWidget* list = window->widgets().list(kind);
        boxes.emplace_back(std::string(name) + " list", list->font());
        if (list->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
        QLineEdit* edit = testsupport::openRowEdit(list, 1);
        ASSERT_NE(edit, nullptr) << name;
        boxes.emplace_back(std::string(name) + " row edit", edit->font());
        QTest::keyClick(edit, Qt::Key_Escape);
    }
    boxes.emplace_back("message editor", window->widgets().messageEditor->font());

    for (const auto& [box, font] : boxes) {
        SCOPED_TRACE(box);
        const QFontMetrics metrics(font);
        for (const QChar mark : marks) {
            const std::string where = "U+" + QString::number(mark.unicode(), 16).toUpper().toStdString() + " in " +
                                      font.families().join(u", ").toStdString() + (font.bold() ? " bold" : "");
            EXPECT_TRUE(metrics.inFontUcs4(mark.unicode())) << where;
            // Drawn from a family the box names: the machine's own fallback
            // may find the same glyph here, but elsewhere it finds whatever
            // that machine has, or nothing.
            const QString family = drawingFamily(font, mark);
            EXPECT_TRUE(font.families().contains(family)) << where << ": drawn in " << family.toStdString();
        }
    }
}

} // namespace
