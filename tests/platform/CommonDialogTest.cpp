/*
 * Tests the common dialog wrapper against fake file-dialog services. Answers queued in
 * fakes.fileDialogs stand for the user's choices, and the requests the fakes record show the
 * title, filter and preset name each dialog opened with. A save asks before it replaces a file
 * that exists, and a "no" reopens the dialog on the rejected name. A cancel returns false and
 * keeps fileName when cancelError is set; otherwise it succeeds and empties fileName.
 * captionWithVersion is checked at the end.
 */
#include "platform/CommonDialog.h"

#include "platform/AppInfo.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::ScopedFakeServices;

TEST(CommonDialog, ChosenNameIsKeptAndPassedToTheNextDialog) {
    ScopedFakeServices fakes;
    fakes.fileDialogs.saveAnswers = {QStringLiteral("/tmp/a.644")};
    // The one open answer is a cancel, which the showOpen call below takes up after the save has
    // used its answer.
    fakes.fileDialogs.openAnswers = {std::nullopt};
    platform::CommonDialog dialog;
    dialog.filter = QStringLiteral("KLX-644 files (*.644)|*.644|All files (*.*)|*.*");
    dialog.dialogTitle = QStringLiteral("Enter filename to save data as");
    ASSERT_TRUE(dialog.showSave());
    EXPECT_EQ(dialog.fileName, QStringLiteral("/tmp/a.644"));
    ASSERT_EQ(fakes.fileDialogs.saveRequests.size(), 1);
    EXPECT_EQ(fakes.fileDialogs.saveRequests[0].title, dialog.dialogTitle);
    EXPECT_EQ(fakes.fileDialogs.saveRequests[0].filter, dialog.filter);

    // A cancel without cancelError empties fileName and is not an error.
    EXPECT_TRUE(dialog.showOpen());
    EXPECT_TRUE(dialog.fileName.isEmpty());
}

TEST(CommonDialog, CancelRaisesTheCancelErrorOnlyWhenAskedTo) {
    ScopedFakeServices fakes;
    platform::CommonDialog dialog;
    // No answers are queued, so each dialog ends without a choice. With cancelError set, all three
    // calls fail and "keep" survives.
    dialog.fileName = QStringLiteral("keep");
    dialog.cancelError = true;
    EXPECT_FALSE(dialog.showSave());
    EXPECT_FALSE(dialog.showOpen());
    EXPECT_FALSE(dialog.showPrinter());
    EXPECT_EQ(dialog.fileName, QStringLiteral("keep"));
    // The same unanswered printer dialog counts as success once cancelError is off.
    dialog.cancelError = false;
    EXPECT_TRUE(dialog.showPrinter());
}

TEST(CommonDialog, SaveAsksBeforeReplacingAFileThatExists) {
    QTemporaryDir folder;
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("site1"));
    const QString fresh = QDir(folder.path()).filePath(QStringLiteral("site2.Txt"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        const char* what;
        // Each save dialog takes the next answer from chosen, where nullopt is a cancel; replace
        // answers the replace questions in order.
        std::deque<std::optional<QString>> chosen;
        std::deque<bool> replace;
        bool result;
        QString fileName;    // fileName after the dialog
        QStringList asked;   // the files the user was asked about
        QStringList presets; // the name each dialog opened with
    };
    const QString preset = QStringLiteral("site1");
    // In "no, no, yes", the first dialog opens on "site1" and the user picks existing. Two
    // refusals reopen it on existing, and the third question is answered yes, so there are three
    // presets, three questions and fileName ends as existing.
    const Case cases[] = {
        {"yes replaces", {existing}, {true}, true, existing, {existing}, {preset}},
        {"no goes back to the dialog with that name",
         {existing, fresh},
         {false},
         true,
         fresh,
         {existing},
         {preset, existing}},
        {"no, then cancel", {existing, std::nullopt}, {false}, false, preset, {existing}, {preset, existing}},
        {"no, no, yes",
         {existing, existing, existing},
         {false, false, true},
         true,
         existing,
         {existing, existing, existing},
         {preset, existing, existing}},
        {"a new file is not asked about", {fresh}, {}, true, fresh, {}, {preset}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh fakes for each case, so no queued answers or recorded requests carry over.
        ScopedFakeServices fakes;
        fakes.fileDialogs.saveAnswers = c.chosen;
        fakes.fileDialogs.replaceAnswers = c.replace;
        platform::CommonDialog dialog;
        dialog.dialogTitle = QStringLiteral("Enter filename to save data as text");
        dialog.fileName = preset;
        dialog.cancelError = true;
        EXPECT_EQ(dialog.showSave(), c.result);
        EXPECT_EQ(dialog.fileName, c.fileName);
        EXPECT_EQ(fakes.fileDialogs.replaceAsked, c.asked);
        QStringList presets;
        for (const platform::FileDialogRequest& r : fakes.fileDialogs.saveRequests) {
            presets << r.fileName;
            EXPECT_EQ(r.title, dialog.dialogTitle);
        }
        EXPECT_EQ(presets, c.presets);
    }

    // Opening an existing file asks nothing.
    ScopedFakeServices fakes;
    fakes.fileDialogs.openAnswers = {existing};
    platform::CommonDialog dialog;
    EXPECT_TRUE(dialog.showOpen());
    EXPECT_TRUE(fakes.fileDialogs.replaceAsked.isEmpty());
}

// Whatever version the bracket held, the caption comes back with the program's own version,
// written with a dot after the "v".
TEST(AppInfo, EditorCaptionsTakeTheProgramVersion) {
    EXPECT_EQ(platform::captionWithVersion(QStringLiteral("Chanmira / VRK-644 [v1.31]")),
              QStringLiteral("Chanmira / VRK-644 [v.1.32]"));
    EXPECT_EQ(platform::captionWithVersion(QStringLiteral("Chanmira[v1.0]")), QStringLiteral("Chanmira[v.1.32]"));
}
