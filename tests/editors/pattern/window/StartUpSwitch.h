#pragma once
// Chanmira's start as its main runs it, inside a test: every editor
// registered, the recorded radioTypeSetting read by the start-up switch, and
// the editor window it opened found by its name, with its only COM port
// reaching the simulated radio.  Links chanmira_editors and chanmira_simradio.

#include "RegisterEditors.h"
#include "editors/pattern/window/PatternEditor.h"
#include "shell/EditorRegistry.h"
#include "shell/Startup.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"
#include "support/radio/SimulatedRadio.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace testsupport {

class StartUpSwitchTest : public ::testing::Test {
protected:
    // Records `radioType` and starts as Chanmira does, in an empty folder; the
    // window named `windowName` must have opened, and COM `port`, its only
    // port, reaching the radio, is chosen in its Com Port menu.
    void startWith(const QString& radioType, const QString& windowName, int port) {
        ASSERT_TRUE(radio.isValid());
        radio.mapAsOnlyPort(port);
        services.clock.onPump = [this] {
            if (radio.idle()) services.clock.tick(100);
        };
        services.settings.values.insert(QStringLiteral("vrk_mqb_global2/radiotype/radio"), radioType);
        chanmira::registerEditors();
        auto* picker = new shell::StartupPicker;
        EXPECT_FALSE(picker->startUp()) << "the picker never shows while a model is recorded";
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<pattern::PatternEditor*>(w); found && found->objectName() == windowName)
                editor = found;
        ASSERT_TRUE(editor) << windowName.toStdString();
        EXPECT_TRUE(editor->isVisible());
        ASSERT_EQ(editor->transfer().comPortMenu().captions(), QStringList{QStringLiteral("COM%1").arg(port)});
        editor->action(QStringLiteral("mnuCOMList1"))->trigger();
    }

    // Closes the editor without the unsaved-data question; it is deleted on close.
    void TearDown() override {
        if (editor) {
            editor->sheet().dataSaved = true;
            editor->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(editor);
        shell::clearEditors();
    }

    ScopedFakeServices services;
    ScopedCurrentDir dir;
    SimulatedRadio radio;
    QPointer<pattern::PatternEditor> editor;
};

} // namespace testsupport
