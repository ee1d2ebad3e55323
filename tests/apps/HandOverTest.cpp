// Runs the two real programs: Chanmira's start-up switch and Tunsel's hand-over
// to Chanmira.  Each program runs with its own settings folder on the offscreen
// platform.  This test process adopts every program they start (it is a child
// subreaper), so it can see a detached Chanmira and leaves none running.

#include "support/UnknownSettingValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
constexpr auto kExitLimit = 60s; // generous: the sanitizer build starts slowly
constexpr auto kStaysOpenFor = 1500ms;

struct Child {
    pid_t pid;
    QString name; // the process's command name
};

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        binDir_ = qEnvironmentVariable("CHANMIRA_BIN_DIR");
        if (binDir_.isEmpty()) GTEST_SKIP() << "CHANMIRA_BIN_DIR is not set";
        ASSERT_TRUE(config_.isValid());
    }

    void TearDown() override {
        // Whatever is still running was started by this test: end it by its id.
        for (const Child& c : children()) kill(c.pid, SIGKILL);
        while (waitpid(-1, nullptr, WNOHANG) > 0 || !children().empty()) std::this_thread::sleep_for(10ms);
    }

    QString settingsFile() const { return QDir(config_.path()).filePath(QStringLiteral("vrk_mqb_global2.ini")); }

    // Stores radioTypeSetting as the programs' settings store keeps it; nullopt
    // leaves no setting at all.
    void storeRadio(const std::optional<QString>& value) {
        QFile::remove(settingsFile());
        if (!value) return;
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[radiotype]\nradio=" + value->toUtf8() + "\n");
    }
    QByteArray settingsText() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Starts `program` from this test's current directory, or from `folder`.
    // With `errorOutput` its error output goes there, and Qt writes its
    // debug messages to it from the start, so that the program writes there.
    pid_t start(const char* program, const QString& folder = QString(), int errorOutput = -1) {
        const QByteArray path = QDir(binDir_).filePath(QString::fromLatin1(program)).toLocal8Bit();
        std::vector<QByteArray> env;
        for (char** e = environ; *e; ++e) {
            const QByteArray entry(*e);
            if (!entry.startsWith("XDG_CONFIG_HOME=") && !entry.startsWith("QT_QPA_PLATFORM=")) env.push_back(entry);
        }
        env.push_back("XDG_CONFIG_HOME=" + config_.path().toLocal8Bit());
        env.push_back("QT_QPA_PLATFORM=offscreen");
        if (errorOutput >= 0) env.push_back("QT_LOGGING_RULES=*.debug=true");
        std::vector<char*> envp;
        for (QByteArray& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);
        QByteArray arg0 = path;
        char* argv[] = {arg0.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const QByteArray cwd = folder.toLocal8Bit();
        if (!folder.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.constData());
        if (errorOutput >= 0) posix_spawn_file_actions_adddup2(&actions, errorOutput, STDERR_FILENO);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(rc, 0) << path.constData();
        return rc == 0 ? pid : -1;
    }

    // The exit status once the process ends within the limit, else nullopt.
    static std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            int status = 0;
            const pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            if (r < 0 || std::chrono::steady_clock::now() > until) return std::nullopt;
            std::this_thread::sleep_for(10ms);
        }
    }

    // This process's children, running or ended but not yet reaped.
    static std::vector<Child> children() {
        std::vector<Child> found;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            bool isPid = false;
            const pid_t pid = entry.toInt(&isPid);
            if (!isPid) continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly)) continue;
            // "pid (comm) state ppid ..."
            const QByteArray text = stat.readAll();
            const int open = text.indexOf('('), close = text.lastIndexOf(')');
            if (open < 0 || close < open) continue;
            const QList<QByteArray> rest = text.mid(close + 2).split(' ');
            if (rest.size() > 1 && rest[1].toInt() == getpid())
                found.push_back({pid, QString::fromLatin1(text.mid(open + 1, close - open - 1))});
        }
        return found;
    }

    // Waits for a child named `name` (a program started by one of ours).
    static std::optional<Child> adopted(const QString& name, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        do {
            for (const Child& c : children())
                if (c.name == name) return c;
            std::this_thread::sleep_for(10ms);
        } while (std::chrono::steady_clock::now() < until);
        return std::nullopt;
    }

    // True when the process is still running after a while (a window waits).
    static bool staysOpen(pid_t pid) {
        std::this_thread::sleep_for(kStaysOpenFor);
        return waitpid(pid, nullptr, WNOHANG) == 0;
    }

    QString binDir_;
    QTemporaryDir config_;
};

} // namespace

TEST_F(HandOverTest, ChanmiraEndsSilentlyForAValueItDoesNotKnow) {
    for (const char* value : {testsupport::unknownSettingValue(), "02", ""}) {
        SCOPED_TRACE(value);
        storeRadio(QString::fromLatin1(value));
        const QByteArray before = settingsText();
        const pid_t pid = start("chanmira");
        ASSERT_GT(pid, 0);
        EXPECT_EQ(waitExit(pid, kExitLimit), 0);
        EXPECT_EQ(settingsText(), before);
    }
}

TEST_F(HandOverTest, BothProgramsGoOnWritingIntoAPipeNobodyReads) {
    // "chanmira 2>&1 | head" once head has ended: each write to the pipe
    // fails, and the program runs its course (for a value no model has,
    // Tunsel starts Chanmira, which ends by itself).
    storeRadio(QString::fromLatin1(testsupport::unknownSettingValue()));
    for (const char* program : {"chanmira", "tunsel"}) {
        SCOPED_TRACE(program);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);
        const pid_t pid = start(program, QString(), ends[1]);
        close(ends[1]);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(waitExit(pid, kExitLimit), 0);
    }
    const std::optional<Child> chanmira = adopted(QStringLiteral("chanmira"), kExitLimit);
    ASSERT_TRUE(chanmira.has_value());
    EXPECT_EQ(waitExit(chanmira->pid, kExitLimit), 0);
}

TEST_F(HandOverTest, ChanmiraWaitsInItsPickerWhileNoModelIsRecorded) {
    for (const std::optional<QString>& value :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("0"))}) {
        storeRadio(value);
        const pid_t pid = start("chanmira");
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(staysOpen(pid));
        kill(pid, SIGTERM);
        EXPECT_TRUE(waitExit(pid, kExitLimit).has_value());
    }
}

TEST_F(HandOverTest, TunselHandsOverToChanmiraFromItsOwnFolder) {
    const char* unknown = testsupport::unknownSettingValue();
    storeRadio(QString::fromLatin1(unknown));
    const pid_t tunsel = start("tunsel");
    ASSERT_GT(tunsel, 0);
    EXPECT_EQ(waitExit(tunsel, kExitLimit), 0);
    // The Chanmira it started is adopted here; for a value no model has it ends by itself.
    const std::optional<Child> chanmira = adopted(QStringLiteral("chanmira"), kExitLimit);
    ASSERT_TRUE(chanmira.has_value());
    EXPECT_EQ(waitExit(chanmira->pid, kExitLimit), 0);
    EXPECT_EQ(settingsText(), QByteArray("[radiotype]\nradio=") + unknown + "\n");
}

TEST_F(HandOverTest, TunselShowsItsListWhileNoModelIsRecorded) {
    storeRadio(std::nullopt);
    const pid_t tunsel = start("tunsel");
    ASSERT_GT(tunsel, 0);
    EXPECT_TRUE(staysOpen(tunsel));
    for (const Child& c : children()) EXPECT_NE(c.name, QStringLiteral("chanmira"));
    kill(tunsel, SIGTERM);
    EXPECT_TRUE(waitExit(tunsel, kExitLimit).has_value());
    EXPECT_EQ(settingsText(), QByteArray("<none>"));
}

TEST_F(HandOverTest, ChanmiraOpensTheRecordedEditorInAnEmptyFolder) {
    // Only that editor keeps its defaults in its own file: the file appears,
    // two records long, in the empty folder Chanmira runs in, and the editor
    // stays open.
    struct Case {
        const char* value;
        const char* defaults;
    };
    for (const Case& c : {Case{"7", "VRK684rnqb"}, Case{"8", "VRK611b"}}) {
        storeRadio(QString::fromLatin1(c.value));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const pid_t pid = start("chanmira", folder.path());
        ASSERT_GT(pid, 0);
        const QString defaults = QDir(folder.path()).filePath(QString::fromLatin1(c.defaults));
        const auto until = std::chrono::steady_clock::now() + kExitLimit;
        while (QFileInfo(defaults).size() < 92 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(QFileInfo(defaults).size(), 92) << c.value;
        EXPECT_TRUE(staysOpen(pid)) << c.value;
        kill(pid, SIGTERM);
        EXPECT_TRUE(waitExit(pid, kExitLimit).has_value());
        EXPECT_EQ(settingsText(), QByteArray("[radiotype]\nradio=") + c.value + "\n");
    }
}

TEST_F(HandOverTest, ChanmiraGoesOnWhenItsSideFileIsOverTheFileSizeLimit) {
    // The HVN-54 editor writes its 2,012-byte settings file at a first start.
    // Under a file-size limit of 1 kB that write fails as on a full disk, and
    // the editor stays open without the file; without the limit the same
    // start, run beside it, tells when the write was made.
    storeRadio(QStringLiteral("4"));
    QTemporaryDir unlimited;
    QTemporaryDir limited;
    ASSERT_TRUE(unlimited.isValid() && limited.isValid());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const pid_t underLimit = start("chanmira", limited.path());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    ASSERT_GT(underLimit, 0);
    const pid_t beside = start("chanmira", unlimited.path());
    ASSERT_GT(beside, 0);

    const QString written = QDir(unlimited.path()).filePath(QStringLiteral("VRK54"));
    const auto until = std::chrono::steady_clock::now() + kExitLimit;
    while (QFileInfo(written).size() < 2012 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(QFileInfo(written).size(), 2012);
    EXPECT_TRUE(staysOpen(underLimit));
    EXPECT_EQ(QDir(limited.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    for (const pid_t pid : {underLimit, beside}) {
        kill(pid, SIGTERM);
        EXPECT_TRUE(waitExit(pid, kExitLimit).has_value());
    }
}
