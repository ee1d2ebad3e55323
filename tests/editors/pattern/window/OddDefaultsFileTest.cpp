// Every pattern editor started with something that is no regular file in its
// defaults file's place: a FIFO (whose opening would wait for a writer), a
// link to /dev/zero (which never ends) and a folder.  The start returns, the
// rows take the created defaults, and the node stays as it was, with nothing
// put beside it.  Each start runs in a child process with a time limit, so
// that a start that hangs fails instead of stopping the run.

#include "ModelEditors.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/window/PatternEditor.h"
#include "support/ChildRun.h"
#include "support/FakeServices.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Far above a start in the sanitizer build on a busy machine, far below a
// test's own limit.
constexpr int kStartLimitMs = 60000;

struct EditorCase {
    chanmira::PatternDefinition definition;
    std::string name() const { return definition().profile->defaultsFileName.toStdString(); }
};
void PrintTo(const EditorCase& editor, std::ostream* os) { *os << editor.name(); }

std::vector<EditorCase> patternEditors() {
    std::vector<EditorCase> editors;
    for (const chanmira::ModelEditor& editor : chanmira::kModelEditors)
        if (editor.patternEditor) editors.push_back({editor.definition});
    return editors;
}

class OddDefaultsFile : public ::testing::TestWithParam<EditorCase> {};

} // namespace

TEST_P(OddDefaultsFile, StartsWithTheCreatedDefaultsAndLeavesTheNodeAsItWas) {
    if (!testsupport::inChildProcess(testsupport::kOddNodes, kStartLimitMs)) return;
    const pattern::EditorDefinition& definition = GetParam().definition();
    const pattern::EditorProfile& profile = *definition.profile;
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    const QString path = dir.file(profile.defaultsFileName);
    ASSERT_TRUE(testsupport::makeOddNode(testsupport::childCase(), path));
    const std::string node = testsupport::nodeAt(path);

    auto editor = std::make_unique<pattern::PatternEditor>(definition, pattern::defaultEditorParts());
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    const std::vector<pattern::ChannelRecord> created = pattern::DefaultsFile::createdRecords(profile);
    pattern::ChannelRecord port = created.front();
    port.flags = 0;
    EXPECT_EQ(editor->sheet().portRecord, port);
    for (int band = 0; band < profile.bandCount(); ++band) {
        const pattern::ChannelRecord& def = created[size_t(band)];
        for (const int row : {0, editor->bandRows(band) - 1}) {
            const pattern::ChannelRecord& r = editor->sheet().table.at(band, row);
            SCOPED_TRACE(testing::Message() << "band " << band << ", row " << row + 1);
            EXPECT_EQ(r.rxFreq, def.rxFreq);
            EXPECT_EQ(r.txFreq, def.txFreq);
            EXPECT_EQ(r.mode, def.mode);
            EXPECT_EQ(r.rxTone, def.rxTone);
            EXPECT_EQ(r.txTone, def.txTone);
        }
    }
    editor->close();
    editor.reset();

    EXPECT_EQ(testsupport::nodeAt(path), node);
    EXPECT_EQ(testsupport::namesBeside(path), profile.defaultsFileName.toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryPatternEditor, OddDefaultsFile, ::testing::ValuesIn(patternEditors()),
                         [](const ::testing::TestParamInfo<EditorCase>& info) { return info.param.name(); });
