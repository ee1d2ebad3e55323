// Chanmira's composition: the profiles, definitions and openers it finds for
// each model of the catalogue (the suite keeps the catalogue's name, under
// which these lookups were first tested).
#include "ModelEditors.h"

#include "ModelProfiles.h"
#include "RegisterEditors.h"
#include "editors/hvn54/AirbandEditor.h"
#include "editors/pattern/window/PatternEditor.h"
#include "shell/EditorRegistry.h"
#include "support/FakeServices.h"
#include "support/StoredSettingValues.h"
#include "support/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

using catalogue::Model;
using testsupport::StoredModel;

TEST(ModelCatalogue, EachProfileCarriesItsModelsSettingValue) {
    for (const StoredModel& e : testsupport::kStoredModels) {
        SCOPED_TRACE(e.settingValue);
        const pattern::EditorProfile* profile = chanmira::profileOf(e.model);
        ASSERT_EQ(profile != nullptr, e.hasProfile);
        if (profile) {
            EXPECT_EQ(profile->settingValue, QLatin1String(e.settingValue));
        }
    }
}

// A pattern editor's window and the readers without widgets (the fuzz targets)
// work from the same profile.
TEST(ModelCatalogue, EachPatternEditorIsBuiltFromItsModelsProfile) {
    for (const catalogue::ModelInfo& model : catalogue::kModels) {
        SCOPED_TRACE(model.key);
        const chanmira::PatternDefinition definition = chanmira::definitionOf(model.model);
        EXPECT_EQ(definition ? definition().profile : nullptr, chanmira::profileOf(model.model));
        EXPECT_EQ(chanmira::editorOf(model.model).patternEditor, definition != nullptr);
    }
}

// Registration opens, under each model's value, that model's own editor.
TEST(ModelCatalogue, RegisteredOpenersOpenEachModelsOwnEditor) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    shell::clearEditors();
    chanmira::registerEditors();
    for (const StoredModel& e : testsupport::kStoredModels) {
        SCOPED_TRACE(e.settingValue);
        const QString value = QLatin1String(e.settingValue);
        ASSERT_TRUE(shell::openEditor(value));
        QWidget* opened = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (dynamic_cast<pattern::PatternEditor*>(w) || dynamic_cast<hvn54::AirbandEditor*>(w)))
                opened = w;
        ASSERT_NE(opened, nullptr);
        if (auto* editor = dynamic_cast<pattern::PatternEditor*>(opened)) {
            EXPECT_EQ(editor->profile().settingValue, value);
            editor->sheet().dataSaved = true;
        } else {
            EXPECT_EQ(e.model, Model::Hvn54);
        }
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    shell::clearEditors();
}
