// The HVN-54 editor's settings file VRK54 as the window's start and close
// treat it: a file the run does not change is left alone, and something that
// is no regular file in its place (a FIFO, a link to /dev/zero, a folder) is
// read as a first run and left as it was.
#include "editors/hvn54/AirbandSettingsStore.h"

#include "editors/hvn54/AirbandEditor.h"
#include "support/ChildRun.h"
#include "support/FakeServices.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"
#include "support/radio/FakeSerialControl.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

// Far above a start in the sanitizer build on a busy machine, far below a
// test's own limit.
constexpr int kStartLimitMs = 60000;

class AirbandSettingsFile : public ::testing::Test {
protected:
    testsupport::ScopedCurrentDir dir;
    testsupport::ScopedFakeServices fakes;
    std::unique_ptr<hvn54::AirbandEditor> window;

    QString path() const { return dir.file(QStringLiteral("VRK54")); }

    void start() {
        auto control = std::make_unique<testsupport::FakeSerialControl>();
        control->openablePorts = {3, 7};
        window = std::make_unique<hvn54::AirbandEditor>(std::move(control));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void close() {
        window->close();
        window.reset();
    }

    // The file's inode, time and bytes.
    std::string state() {
        struct stat st {};
        if (::stat(QFile::encodeName(path()).constData(), &st) != 0) return "missing";
        QFile file(path());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return QStringLiteral("inode %1, modified %2.%3, %4 bytes, sum %5")
            .arg(st.st_ino)
            .arg(st.st_mtim.tv_sec)
            .arg(st.st_mtim.tv_nsec)
            .arg(bytes.size())
            .arg(qChecksum(bytes))
            .toStdString();
    }
    // Dates the file back, so that a rewrite within the same second shows.
    void dateBack() {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000), QFileDevice::FileModificationTime));
    }
};

} // namespace

TEST_F(AirbandSettingsFile, AStartAndACloseThatChangeNothingLeaveTheFileAlone) {
    // The file a first run leaves, and one with every field set and bytes after the record.
    hvn54::AirbandSettings stored;
    stored.applyFirstRun();
    stored.portMenuIndex = 2;
    stored.channelCount = 6;
    stored.setSerialNumberText(QStringLiteral("SN123456"));
    stored.setRecentFile(1, QStringLiteral("/data/tower.54"));
    for (const QByteArray& contents : {QByteArray(), stored.toRecord() + "tail"}) {
        SCOPED_TRACE(contents.size());
        QFile::remove(path());
        if (contents.isEmpty()) {
            start();
            close();
        } else {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        dateBack();
        const std::string before = state();
        start();
        close();
        EXPECT_EQ(state(), before);
    }
}

TEST_F(AirbandSettingsFile, NoRegularFileInItsPlaceIsAFirstRunAndStaysAsItWas) {
    if (!testsupport::inChildProcess(testsupport::kOddNodes, kStartLimitMs)) return;
    ASSERT_TRUE(testsupport::makeOddNode(testsupport::childCase(), path()));
    const std::string node = testsupport::nodeAt(path());
    start();
    EXPECT_EQ(window->settings().portMenuIndex, 1);
    EXPECT_EQ(window->settings().channelCount, 1);
    EXPECT_TRUE(window->channels().singleChannel());
    EXPECT_EQ(window->portNumber(), 3);
    // A choice holds for this run.
    window->widgets().channelCountBox->setCurrentIndex(1);
    EXPECT_EQ(window->settings().channelCount, 6);
    close();
    EXPECT_EQ(testsupport::nodeAt(path()), node);
    EXPECT_EQ(testsupport::namesBeside(path()), "VRK54");
}
