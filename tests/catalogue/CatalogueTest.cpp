// The model catalogue: the values users' settings files hold, the exact
// look-up the start-up switch relies on, and the profiles, definitions and
// openers found for each model.
#include "ModelEditors.h"
#include "ModelProfiles.h"
#include "RegisterEditors.h"
#include "catalogue/ModelCatalogue.h"
#include "editors/hvn54/AirbandEditor.h"
#include "editors/pattern/window/PatternEditor.h"
#include "shell/EditorRegistry.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"
#include "support/UnknownSettingValue.h"

#include <QApplication>

#include <gtest/gtest.h>

using catalogue::Model;

namespace {

struct Expected {
    Model model;
    const char* settingValue; // as users' settings files hold it
    bool hasProfile;
};

// Spelt out on purpose: these values are stored in users' settings files, so
// a model added to the catalogue must be added here by hand.
const Expected kExpected[] = {
    {Model::Mqb744, "1", true},    {Model::Klx644, "2", true}, {Model::Klx664, "3", true},
    {Model::Hvn54, "4", false},    {Model::Klx661, "5", true}, {Model::Klx684, "6", true},
    {Model::Klx684Rnq, "7", true}, {Model::Klx611, "8", true}, {Model::Worv3844, "9", true},
};

} // namespace

TEST(ModelCatalogue, EveryModelKeepsTheSettingValueStoredFilesHold) {
    ASSERT_EQ(std::size(kExpected), catalogue::kModelCount);
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.settingValue);
        EXPECT_STREQ(catalogue::settingValueOf(e.model), e.settingValue);
        const catalogue::ModelInfo* found = catalogue::modelOfSettingValue(QString::fromLatin1(e.settingValue));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->model, e.model);
    }
}

TEST(ModelCatalogue, SettingValueLookUpIsExact) {
    for (const char* value : {"0", testsupport::unknownSettingValue(), "02", "", " 2", "2 ", "X", "m_644", "klx644"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(catalogue::modelOfSettingValue(QString::fromLatin1(value)), nullptr);
    }
}

TEST(ModelCatalogue, EachProfileCarriesItsModelsSettingValue) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.settingValue);
        const pattern::EditorProfile* profile = catalogue::profileOf(e.model);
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
        const catalogue::PatternDefinition definition = catalogue::definitionOf(model.model);
        EXPECT_EQ(definition ? definition().profile : nullptr, catalogue::profileOf(model.model));
        EXPECT_EQ(catalogue::editorOf(model.model).patternEditor, definition != nullptr);
    }
}

// Registration opens, under each model's value, that model's own editor.
TEST(ModelCatalogue, RegisteredOpenersOpenEachModelsOwnEditor) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    shell::clearEditors();
    registerEditors();
    for (const Expected& e : kExpected) {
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
