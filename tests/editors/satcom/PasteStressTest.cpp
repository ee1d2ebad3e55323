// Pastes of mixed text into the message editor, over and over, as a user
// makes them: a click on a message row, a click in the editor, Ctrl+V.  The
// editor takes of each paste only what a message takes, and what it held
// (from a file, with bytes no key types) stays as it was around the paste.
// Replacing the editor's text while Qt was still inserting a paste once
// crashed the program, the more often the busier the machine;
// SatcomPasteStressOnX runs the same on a real X server.
#include "ShownSatcomEditor.h"
#include "editors/satcom/SatcomEditor.h"
#include "editors/satcom/SatcomText.h"
#include "platform/textbox/FilteredPlainTextEdit.h"
#include "support/FakeServices.h"
#include "support/XServerRun.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <random>

using namespace satcom;

namespace {

// CJK, a tab, CR LF, a no-break space, Greek, and what a message cannot
// hold: a lone CR and LF, control bytes, the frame bytes, emoji.
const QString kPieces[] = {
    QString::fromUtf8("中文"), QString::fromUtf8("漢字かな"), QStringLiteral("\t"),
    QStringLiteral("\r\n"),    QString(QChar(0xA0)),          QString::fromUtf8("αβγ Ωμέγα"),
    QStringLiteral("\r"),      QStringLiteral("\n"),          QStringLiteral("\x01\x1B\x7F"),
    QString::fromUtf8("ÈÉ"),   QString::fromUtf8("😀"),        QStringLiteral("plain text "),
};

// Messages as a file may bring them, with bytes no key types.
const QString kStored[] = {
    QString::fromUtf8("a\rb\nc\r\nd"),
    QString::fromUtf8("ÈxÈ\tÉ"),
    QString::fromUtf8("\x01\x7F") + QChar(0xA0),
};

TEST(SatcomPasteStress, FortyMixedPastesChangeOnlyWhatTheyPutIn) {
    testsupport::ScopedFakeServices fakes;
    const std::unique_ptr<SatcomEditor> window = testsupport::shownSatcomEditor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int i = 0; i < 3; ++i) window->rows().lists().messages[i].fullText = kStored[i];
    window->rows().showAllRows();
    QTreeWidget* messages = window->widgets().list(ListKind::Messages);
    platform::FilteredPlainTextEdit* editor = window->widgets().messageEditor;

    std::mt19937 random(4913);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QTreeWidgetItem* row = messages->topLevelItem(static_cast<int>(random() % 4));
        QTest::mouseClick(messages->viewport(), Qt::LeftButton, {}, messages->visualItemRect(row).center());
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(random() % editor->viewport()->width()), 4));
        QString paste;
        for (int n = 1 + static_cast<int>(random() % 6); n > 0; --n) paste += kPieces[random() % std::size(kPieces)];
        QGuiApplication::clipboard()->setText(paste);

        const QString before = editor->text();
        const int caret = editor->textCursor().position();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

        const QString expected = messageFromShown(before.left(caret) + typeableMessageShown(paste) + before.mid(caret));
        const int position = messages->indexOfTopLevelItem(row);
        ASSERT_EQ(window->rows().data().messages[position].fullText, expected);
        ASSERT_EQ(editor->text(), messageShown(expected));
    }
}

TEST(SatcomPasteStressOnX, FortyMixedPastesChangeOnlyWhatTheyPutIn) {
    testsupport::expectPassOnXServer(QStringLiteral("SatcomPasteStress.FortyMixedPastesChangeOnlyWhatTheyPutIn"));
}

} // namespace
