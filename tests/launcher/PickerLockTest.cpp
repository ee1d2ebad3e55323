// The two model pickers, Tunsel's list and Chanmira's start list, when the
// settings file's lock cannot be had: the choice says so and the list stays
// for another try or the "X".  A Chanmira started, or an editor opened, on a
// choice that was not recorded would give way to the old model.
#include "launcher/Tunsel.h"
#include "platform/QtServices.h"
#include "shell/ShellTestSupport.h"
#include "shell/Startup.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/HandWrittenSettings.h"
#include "support/HeldSettingsLock.h"
#include "support/LockedSettings.h"

#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Far above a start in the sanitizer build on a busy machine, far below a
// test's own limit.
constexpr int kPickerStartLimitMs = 30000;
// A choice that cannot be recorded goes on within this.
constexpr int kPickerChoiceLimitMs = 6000;

template <class Picker>
class PickerLockTest : public testsupport::ShellTest {
protected:
    // What a choice handed over to: the editors the start list opened and the
    // programs Tunsel started.
    QStringList handedOver() const { return editors.opened + fakes.shell.opened; }

    // Chooses "KLX-644" in a picker shown with no model recorded; false when
    // the picker did not show.
    bool choose(QPointer<Picker>& picker) {
        picker = new Picker;
        return picker->startUp() && testsupport::clickEntry(picker->listView(), QStringLiteral("KLX-644"));
    }

    // The picker is still there, shown, and nothing was handed over.
    void expectPickerStays(const QPointer<Picker>& picker) {
        EXPECT_TRUE(handedOver().isEmpty()) << handedOver().join(QLatin1Char(' ')).toStdString();
        testsupport::runDeferredDeletes();
        ASSERT_FALSE(picker.isNull());
        EXPECT_TRUE(picker->isVisible());
    }

    testsupport::RecordingEditors editors;
};

using Pickers = ::testing::Types<launcher::Tunsel, shell::StartupPicker>;
TYPED_TEST_SUITE(PickerLockTest, Pickers);

} // namespace

TYPED_TEST(PickerLockTest, AChoiceBesideALockTheUserCannotTakeSaysSoWithinSeconds) {
    if (!testsupport::inChildBesideLockedSettings(testsupport::handWrittenSettings(), kPickerStartLimitMs)) return;
    platform::services().settings = platform::qtServices().settings;
    QElapsedTimer clock;
    clock.start();
    QPointer<TypeParam> picker;
    ASSERT_TRUE(this->choose(picker));
    EXPECT_LT(clock.elapsed(), kPickerChoiceLimitMs);
    EXPECT_EQ(this->fakes.messages.shown,
              QStringList{testsupport::modelNotStoredMessage("cannot be written: Permission denied.")});
    this->expectPickerStays(picker);
}

TYPED_TEST(PickerLockTest, AChoiceWhileAnotherProgramHoldsTheLockSaysItIsInUse) {
    const testsupport::HeldSettingsLock held;
    if (held.inHolder()) return;
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    testsupport::writeFile(path, testsupport::handWrittenSettings());
    QPointer<TypeParam> picker;
    ASSERT_TRUE(this->choose(picker));
    EXPECT_EQ(this->fakes.messages.shown, QStringList{testsupport::modelNotStoredMessage("is in use.")});
    this->expectPickerStays(picker);
    EXPECT_EQ(testsupport::fileBytes(path), testsupport::handWrittenSettings());
    QFile::remove(path);
}
