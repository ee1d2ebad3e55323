// VRK54 as the editor's store keeps it where it stands: a file too long to be
// kept whole still takes a choice, and a link in its place is written through
// only when the user or the folder's owner made it.
#include "editors/hvn54/AirbandSettingsStore.h"
#include "support/ChildRun.h"
#include "support/FailingCalls.h"
#include "support/FileBytes.h"
#include "support/ForeignLink.h"
#include "support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

using namespace hvn54;

TEST(AirbandSettingsPlace, AFileOverTheBoundKeepsAChannelCountInItsRecord) {
    testsupport::ScopedCurrentDir dir;
    const QString path = dir.file(QStringLiteral("VRK54"));
    AirbandSettings stored;
    stored.applyFirstRun();
    stored.portMenuIndex = 2;
    const QByteArray record = stored.toRecord();
    for (const qint64 size : {kMaxSettingsFileBytes, kMaxSettingsFileBytes + 1, qint64(20 * 1024)}) {
        SCOPED_TRACE(size);
        const QByteArray held = record + QByteArray(size - record.size(), 't');
        testsupport::writeFile(path, held);
        AirbandSettingsStore store;
        store.load(path);
        EXPECT_EQ(store.values().channelCount, 1);
        store.storeChannelCount(6);

        AirbandSettingsStore next;
        next.load(path);
        EXPECT_EQ(next.values().channelCount, 6);
        EXPECT_EQ(next.values().portMenuIndex, 2);
        const QByteArray kept = size <= kMaxSettingsFileBytes ? held.mid(record.size()) : QByteArray();
        EXPECT_EQ(testsupport::fileBytes(path), next.values().toRecord() + kept);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"VRK54"});
    }
}

TEST(AirbandSettingsPlace, ALinkIsWrittenThroughOnlyWhenTheUserOrTheFolderOwnerMadeIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's link takes root";
    if (!testsupport::inChildProcess(testsupport::linkOwnerCaseNames(), 60000)) return;
    const testsupport::LinkOwnerCase link = testsupport::linkOwnerCase(testsupport::childCase());
    testsupport::ScopedCurrentDir dir;
    std::optional<testsupport::ForeignLinkScene> scene;
    ASSERT_NO_FATAL_FAILURE(scene.emplace(dir.path(), QStringList{"VRK54"}, link.owner));
    AirbandSettingsStore store;
    store.load(settingsPath());
    store.storeChannelCount(6);
    EXPECT_EQ(store.values().channelCount, 6); // for this run in any case
    EXPECT_EQ(scene->privateNow(), link.followed ? store.values().toRecord() : scene->privateText());
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"VRK54"});
}

// A read that breaks off (a failing disk, a share gone) is not taken for the
// whole file: a choice is not stored rather than cut the file short.
TEST(AirbandSettingsPlace, AFileWhoseReadFailsIsLeftAsItWas) {
    AirbandSettings stored;
    stored.applyFirstRun();
    stored.portMenuIndex = 2;
    const QByteArray held = stored.toRecord() + QByteArray(100, 't');
    if (testsupport::childCase().isEmpty()) {
        testsupport::ScopedCurrentDir dir;
        const QString path = dir.file(QStringLiteral("VRK54"));
        testsupport::writeFile(path, held);
        testsupport::inChildProcess({path}, 30000);
        EXPECT_EQ(testsupport::fileBytes(path), held);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"VRK54"});
        return;
    }
    AirbandSettingsStore store;
    store.load(testsupport::childCase());
    ASSERT_EQ(store.values().portMenuIndex, 2);
    // The store reads the record alone; a rewrite reads the whole file.
    ASSERT_TRUE(testsupport::failReadsOfSize(unsigned(held.size())));
    store.storeChannelCount(6);
}
