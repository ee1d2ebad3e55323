// The model catalogue: the values users' settings files hold and the exact
// look-up the start-up switch relies on.
#include "catalogue/ModelCatalogue.h"
#include "support/StoredSettingValues.h"
#include "support/UnknownSettingValue.h"

#include <gtest/gtest.h>

using testsupport::StoredModel;

// Each stored model has to round-trip: its model gives exactly the setting value that stored files
// hold, and that value, read as Latin-1, finds the same model again. The size check comes first,
// so a model in the catalogue with no stored value fails here.
TEST(ModelCatalogue, EveryModelKeepsTheSettingValueStoredFilesHold) {
    ASSERT_EQ(std::size(testsupport::kStoredModels), catalogue::kModelCount);
    for (const StoredModel& e : testsupport::kStoredModels) {
        SCOPED_TRACE(e.settingValue);
        EXPECT_STREQ(catalogue::settingValueOf(e.model), e.settingValue);
        const catalogue::ModelInfo* found = catalogue::modelOfSettingValue(QString::fromLatin1(e.settingValue));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->model, e.model);
    }
}

TEST(ModelCatalogue, SettingValueLookUpIsExact) {
    // Near misses of stored values all find no model: a leading zero, surrounding spaces, an empty
    // value, and names that look like a model but are not setting values. This shows the look-up
    // neither trims nor parses numbers.
    for (const char* value : {"0", testsupport::unknownSettingValue(), "02", "", " 2", "2 ", "X", "m_644", "klx644"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(catalogue::modelOfSettingValue(QString::fromLatin1(value)), nullptr);
    }
}
