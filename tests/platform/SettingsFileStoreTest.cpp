// The per-user settings file: written line by line under the lock that
// writers of every build take, read without it.
#include "platform/SettingsFileStore.h"

#include "platform/QtServices.h"
#include "platform/files/FileKind.h"
#include "support/ChildRun.h"
#include "support/FailingCalls.h"
#include "support/FileBytes.h"
#include "support/HandWrittenSettings.h"
#include "support/SideFileNodes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

namespace {

using testsupport::settingsFilePath;

const QString kApplication = QStringLiteral("vrk_mqb_global2");

// Far below the lock wait: a read takes no lock.
constexpr qint64 kReadLimitMs = 500;
// Far above the lock wait, far below a test's own limit.
constexpr qint64 kGiveUpLimitMs = 6000;
// Long enough for hundreds of thousands of looks at a lock taken again and again.
constexpr qint64 kRaceMs = 300;
// Far above a test in a child process, far below a test's own limit.
constexpr int kChildLimitMs = 30000;

class SettingsFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::writeFile(settingsFilePath(), testsupport::handWrittenSettings()); }
    void TearDown() override { QFile::remove(settingsFilePath()); }
    QString lockFile() const { return settingsFilePath() + QStringLiteral(".lock"); }
    platform::SettingsFileStore store;
};

} // namespace

TEST_F(SettingsFileStoreTest, ReadsEveryValueAsWrittenAndWritesOnlyItsOwnLine) {
    EXPECT_EQ(store.value(kApplication, "about", "notice", "none"), QStringLiteral("Made by us, 2024"));
    EXPECT_EQ(store.value(kApplication, "about", "website", "none"), QStringLiteral("https://example.com/radios,all"));
    EXPECT_EQ(store.value(kApplication, "comports", "COM2", "none"), QStringLiteral("@/path"));
    EXPECT_EQ(store.value(kApplication, "radiotype", "radio", "none"), QStringLiteral("0"));

    ASSERT_TRUE(store.setValue(kApplication, "radiotype", "radio", "7"));
    EXPECT_EQ(testsupport::fileBytes(settingsFilePath()).toStdString(),
              testsupport::handWrittenSettings("7").toStdString());
    EXPECT_EQ(store.value(kApplication, "radiotype", "radio", "none"), QStringLiteral("7"));
    // A value with a comma and a leading "@" reads back as stored.
    ASSERT_TRUE(store.setValue(kApplication, "comports", "COM4", "@/dev/serial/by-id/usb-C,D-if00"));
    EXPECT_EQ(store.value(kApplication, "comports", "COM4", "none"), QStringLiteral("@/dev/serial/by-id/usb-C,D-if00"));
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
}

TEST_F(SettingsFileStoreTest, AWriteWaitsForAnotherWritersLockABoundedTimeAndAReadDoesNotWait) {
    QLockFile held(lockFile());
    ASSERT_TRUE(held.tryLock(0));
    const QByteArray lockBytes = testsupport::fileBytes(lockFile());

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(store.value(kApplication, "radiotype", "radio", "none"), QStringLiteral("0"));
    EXPECT_LT(clock.elapsed(), kReadLimitMs);
    clock.restart();
    EXPECT_EQ(store.setValue(kApplication, "radiotype", "radio", "2").cause,
              platform::fileError(platform::FileError::InUse));
    EXPECT_GE(clock.elapsed(), platform::kSettingsLockWaitMs);
    EXPECT_LT(clock.elapsed(), kGiveUpLimitMs);
    EXPECT_EQ(testsupport::fileBytes(settingsFilePath()), testsupport::handWrittenSettings());
    EXPECT_EQ(testsupport::fileBytes(lockFile()), lockBytes);
    EXPECT_TRUE(held.isLocked());

    // A lock let go within the wait is taken in turn.
    std::thread otherWriter([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held.unlock();
    });
    EXPECT_TRUE(store.setValue(kApplication, "radiotype", "radio", "2"));
    otherWriter.join();
    EXPECT_EQ(testsupport::fileBytes(settingsFilePath()), testsupport::handWrittenSettings("2"));
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
}

// Two other writers take the lock and let it go again and again while a
// third looks at it before it waits: a lock file that comes between two looks
// is found as the lock it is, never as something no lock may be taken over,
// which would make the write give up at once.
TEST_F(SettingsFileStoreTest, ALockFileTakenJustAsAWriterLooksIsFoundAsALock) {
    std::atomic<bool> stop = false;
    const auto otherWriter = [this, &stop] {
        while (!stop) {
            QLockFile lock(lockFile());
            if (lock.tryLock(0)) lock.unlock();
        }
    };
    std::thread first(otherWriter);
    std::thread second(otherWriter);
    int others = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kRaceMs) others += int(platform::fileKind(lockFile()) == platform::FileKind::Other);
    stop = true;
    first.join();
    second.join();
    EXPECT_EQ(others, 0);
}

// A read that breaks off (a failing disk, a share gone) gives no text: the
// file is never replaced by the bytes read before plus the change.
TEST(SettingsFileStoreRead, AFileWhoseReadFailsReadsAsDefaultsAndIsLeftAsItWas) {
    if (testsupport::childCase().isEmpty()) {
        const QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("vrk_mqb_global2.ini"));
        testsupport::writeFile(file, testsupport::handWrittenSettings());
        testsupport::inChildProcess({folder.path()}, kChildLimitMs);
        EXPECT_EQ(testsupport::fileBytes(file), testsupport::handWrittenSettings());
        EXPECT_EQ(testsupport::namesIn(QDir(folder.path())), "vrk_mqb_global2.ini");
        return;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testsupport::childCase()));
    platform::SettingsFileStore store;
    ASSERT_TRUE(testsupport::failReadsOfSize(unsigned(testsupport::handWrittenSettings().size())));
    EXPECT_EQ(store.value(kApplication, "about", "notice", "none"), QStringLiteral("none"));
    EXPECT_EQ(store.setValue(kApplication, "radiotype", "radio", "2").cause, platform::systemError(EIO));
}

// The programs keep a few short lines there: a file past the bound is no
// settings file of theirs, and is not cut to it or grown past it.
TEST_F(SettingsFileStoreTest, AFileThatWouldPassItsBoundIsTooLargeAndLeftAsItWas) {
    const QByteArray handWritten = testsupport::handWrittenSettings();
    const qint64 room = platform::kMaxSettingsBytes - handWritten.size();
    struct Case {
        const char* what;
        QByteArray text;
        const char* value;
        bool stored;
    };
    const Case cases[] = {
        {"at the bound, the value as long", handWritten + QByteArray(room, ';'), "2", true},
        {"at the bound, the value longer", handWritten + QByteArray(room, ';'), "22", false},
        {"one past the bound", handWritten + QByteArray(room + 1, ';'), "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::writeFile(settingsFilePath(), c.text);
        const platform::WriteResult result = store.setValue(kApplication, "radiotype", "radio", c.value);
        EXPECT_EQ(result.cause, c.stored ? std::error_code() : platform::fileError(platform::FileError::TooLarge));
        EXPECT_EQ(testsupport::fileBytes(settingsFilePath()).size(), c.text.size());
        EXPECT_EQ(testsupport::namesBeside(settingsFilePath()), "vrk_mqb_global2.ini");
    }
}

// A user who keeps the settings file elsewhere, behind a link made before the
// file: the file is made where the link leads, as any saved file would be.
TEST_F(SettingsFileStoreTest, ALinkToAFileNotYetMadeIsStoredThrough) {
    const QTemporaryDir elsewhere;
    const QString file = QDir(elsewhere.path()).filePath(QStringLiteral("settings.ini"));
    QFile::remove(settingsFilePath());
    ASSERT_TRUE(QFile::link(file, settingsFilePath()));
    EXPECT_EQ(store.setValue(kApplication, "radiotype", "radio", "2").cause, std::error_code());
    EXPECT_EQ(testsupport::fileBytes(file), "[radiotype]\nradio=2\n");
    EXPECT_EQ(testsupport::nodeAt(settingsFilePath()), "link to " + file.toStdString());
    EXPECT_EQ(store.value(kApplication, "radiotype", "radio", "none"), QStringLiteral("2"));
    EXPECT_EQ(testsupport::namesBeside(settingsFilePath()), "vrk_mqb_global2.ini");
}

// ---- the store the programs install with the Qt services ----------------------------

TEST(SettingsFileStoreOfTheServices, KeepsValuesInTheUsersIniFile) {
    platform::Services qt = platform::qtServices();
    QFile::remove(settingsFilePath());
    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "radiotype", "radio", "0"), QStringLiteral("0"));
    ASSERT_TRUE(qt.settings->setValue("vrk_mqb_global2", "radiotype", "radio", "2"));
    QFile file(settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[radiotype]\nradio=2\n"));
    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "radiotype", "radio", "0"), QStringLiteral("2"));
    file.close();

    // A value written by hand is read as it stands.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[radiotype]\nradio=02\n");
    file.close();
    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "radiotype", "radio", "0"), QStringLiteral("02"));
    QFile::remove(settingsFilePath());
}

TEST(SettingsFileStoreOfTheServices, AValueIsTheTextAsWritten) {
    platform::Services qt = platform::qtServices();
    QFile file(settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("; written by hand\n"
               "[comports]\n"
               "COM1=/dev/serial/by-id/usb-FTDI,_Inc-if00\n"
               "COM2=@port\n"
               "COM3 = \"/dev/a,b\" \r\n"
               "COM4=first\n"
               "[ other ]\n"
               "COM4=elsewhere\n"
               "COM5=elsewhere\n"
               "[comports]\n"
               "COM4=last\n");
    file.close();
    struct Case {
        const char* key;
        const char* raw;
    };
    for (const Case c : {Case{"COM1", "/dev/serial/by-id/usb-FTDI,_Inc-if00"}, Case{"COM2", "@port"},
                         Case{"COM3", "/dev/a,b"}, Case{"COM4", "last"}, Case{"COM5", "none"}, Case{"COM6", "none"}})
        EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "comports", c.key, "none"), QString::fromLatin1(c.raw))
            << c.key;
    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "other", "COM5"), QStringLiteral("elsewhere"));
    QFile::remove(settingsFilePath());
    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "comports", "COM1", "none"), QStringLiteral("none"));
}

TEST(SettingsFileStoreOfTheServices, ReportsAValueThatCannotBeStored) {
    platform::Services qt = platform::qtServices();
    QFile::remove(settingsFilePath());
    ASSERT_TRUE(QDir().mkpath(settingsFilePath())); // a folder where the file should be
    EXPECT_EQ(qt.settings->setValue("vrk_mqb_global2", "radiotype", "radio", "2").cause,
              platform::fileError(platform::FileError::NotARegularFile));
    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "radiotype", "radio", "0"), QStringLiteral("0"));
    QDir(settingsFilePath()).removeRecursively();
}

TEST(SettingsFileStoreOfTheServices, NoRegularFileInPlaceOfTheSettingsFileReadsAsDefaultsAndIsLeftAsItWas) {
    // The file itself, and the lock file a write takes beside it (the lock
    // reads one it finds: its opening of a FIFO there would wait for good).
    QStringList cases;
    for (const QString& node : testsupport::kOddNodes) cases << node << QStringLiteral("lock: ") + node;
    if (!testsupport::inChildProcess(cases, kChildLimitMs)) return;
    platform::Services qt = platform::qtServices();
    const QString lockCase = QStringLiteral("lock: ");
    const bool lock = testsupport::childCase().startsWith(lockCase);
    const QString path = settingsFilePath() + (lock ? QStringLiteral(".lock") : QString());
    if (lock) {
        QFile file(settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[radiotype]\nradio=2\n[comports]\nCOM1=/dev/ttyUSB0\n");
    }
    ASSERT_TRUE(testsupport::makeOddNode(testsupport::childCase().remove(lockCase), path));
    const std::string node = testsupport::nodeAt(path);
    const std::string names = testsupport::namesBeside(path);

    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "radiotype", "radio", "0"), lock ? "2" : "0");
    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "comports", "COM1", "none"), lock ? "/dev/ttyUSB0" : "none");
    EXPECT_EQ(qt.settings->setValue("vrk_mqb_global2", "radiotype", "radio", "3").cause,
              lock ? platform::fileError(platform::FileError::LockNotUsable)
                   : platform::fileError(platform::FileError::NotARegularFile));
    EXPECT_EQ(qt.settings->value("vrk_mqb_global2", "radiotype", "radio", "0"), lock ? "2" : "0");
    EXPECT_EQ(testsupport::nodeAt(path), node);
    EXPECT_EQ(testsupport::namesBeside(path), names);
}
