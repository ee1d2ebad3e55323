#include "platform/AppInfo.h"
#include "platform/CommonDialog.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

using testsupport::ScopedFakeServices;

TEST(CommonDialog, ChosenNameIsKeptAndPassedToTheNextDialog) {
    ScopedFakeServices fakes;
    fakes.fileDialogs.saveAnswers = {QStringLiteral("/tmp/a.644")};
    fakes.fileDialogs.openAnswers = {std::nullopt};
    platform::CommonDialog dialog;
    dialog.Filter = QStringLiteral("KLX-644 files (*.644)|*.644|All files (*.*)|*.*");
    dialog.DialogTitle = QStringLiteral("Enter filename to save data as");
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/tmp/a.644"));
    ASSERT_EQ(fakes.fileDialogs.saveRequests.size(), 1);
    EXPECT_EQ(fakes.fileDialogs.saveRequests[0].title, dialog.DialogTitle);
    EXPECT_EQ(fakes.fileDialogs.saveRequests[0].filter, dialog.Filter);

    // A cancel without CancelError empties FileName and is not an error.
    EXPECT_TRUE(dialog.ShowOpen());
    EXPECT_TRUE(dialog.FileName.isEmpty());
}

TEST(CommonDialog, CancelRaisesTheCancelErrorOnlyWhenAskedTo) {
    ScopedFakeServices fakes;
    platform::CommonDialog dialog;
    dialog.FileName = QStringLiteral("keep");
    dialog.CancelError = true;
    EXPECT_FALSE(dialog.ShowSave());
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_FALSE(dialog.ShowPrinter());
    EXPECT_EQ(dialog.FileName, QStringLiteral("keep"));
    dialog.CancelError = false;
    EXPECT_TRUE(dialog.ShowPrinter());
}

TEST(AppInfo, EditorCaptionsTakeTheProgramVersion) {
    EXPECT_EQ(platform::captionWithVersion(QStringLiteral("Chanmira / VRK-644 [v1.31]")),
              QStringLiteral("Chanmira / VRK-644 [v.1.32]"));
    EXPECT_EQ(platform::captionWithVersion(QStringLiteral("Chanmira[v1.0]")), QStringLiteral("Chanmira[v.1.32]"));
}
