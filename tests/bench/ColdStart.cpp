// Cold start as a user feels it: the time from starting a program to the first
// paint of its window, taken from outside (the program's first-paint probe
// reports the paint on its standard output and ends).  Chanmira is started
// once for every model of the catalogue, recorded as the model setting, and
// set against a bare Qt window with a 202x12 table started the same way in
// the same run; the runs of all programs take turns, so that a busy moment of
// the machine falls on all of them alike.
//
//   chanmira_cold_start <chanmira> <bare window> [runs]
#include "catalogue/ModelCatalogue.h"
#include "shell/FirstPaintProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 20000;

struct Subject {
    std::string name;
    std::string program;
    QString folder;          // its working folder, with its settings folder "config" inside
    std::vector<double> ms;  // wall time to the first paint
    std::vector<double> cpu; // processor time the program used for it
};

struct Start {
    double ms;
    double cpuMs;
};

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One start of the subject's program: the milliseconds to its first paint and
// the processor time it took (it ends right after the paint), or nothing when
// it ended or hung without a paint.
std::optional<Start> startOnce(const Subject& s) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("XDG_CONFIG_HOME=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            entry.rfind(std::string(shell::kFirstPaintProbeVariable) + "=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("XDG_CONFIG_HOME=" + QDir(s.folder).filePath(QStringLiteral("config")).toStdString());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string(shell::kFirstPaintProbeVariable) + "=1");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = s.program;
    char* argv[] = {program.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, s.folder.toLocal8Bit().constData());
    pid_t pid = 0;
    const double start = nowMs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string seen;
    std::optional<double> paint;
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        const int left = int(kTimeoutMs - (nowMs() - start));
        if (left <= 0 || poll(&p, 1, left) <= 0) break;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, size_t(n));
        if (seen.find("first paint\n") != std::string::npos) {
            paint = nowMs() - start;
            break;
        }
    }
    close(out[0]);
    if (!paint) kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!paint) return std::nullopt;
    const auto msOf = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return Start{*paint, msOf(usage.ru_utime) + msOf(usage.ru_stime)};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool writeSettings(const QString& folder, const char* radio) {
    if (!QDir().mkpath(QDir(folder).filePath(QStringLiteral("config")))) return false;
    QFile file(QDir(folder).filePath(QStringLiteral("config/vrk_mqb_global2.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(QByteArray("[radiotype]\nradio=") + radio + "\n") > 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <chanmira> <bare window> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    QTemporaryDir root;
    if (!root.isValid()) return 1;

    // Absolute: each program starts in a folder of its own.
    const std::string chanmira = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toStdString();
    const std::string bare = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath().toStdString();
    std::vector<Subject> subjects;
    subjects.push_back({"bare Qt window 202x12", bare, root.filePath(QStringLiteral("bare")), {}, {}});
    for (const catalogue::ModelInfo& m : catalogue::kModels)
        subjects.push_back({std::string("chanmira ") + m.settingValue + " " + m.key,
                            chanmira,
                            root.filePath(QString::fromLatin1(m.key)),
                            {},
                            {}});
    for (size_t i = 0; i < subjects.size(); ++i) {
        const char* radio = i == 0 ? "0" : catalogue::kModels[i - 1].settingValue;
        if (!writeSettings(subjects[i].folder, radio)) {
            std::fprintf(stderr, "cannot write the settings in %s\n", qPrintable(subjects[i].folder));
            return 1;
        }
    }

    // A first start of each, not counted: it writes the files an editor keeps
    // beside it and brings the programs into the file cache.
    for (Subject& s : subjects)
        if (!startOnce(s)) {
            std::fprintf(stderr, "%s: no first paint within %d ms\n", s.name.c_str(), kTimeoutMs);
            return 1;
        }
    for (int run = 0; run < runs; ++run)
        for (Subject& s : subjects) {
            const std::optional<Start> start = startOnce(s);
            if (!start) {
                std::fprintf(stderr, "%s: no first paint within %d ms\n", s.name.c_str(), kTimeoutMs);
                return 1;
            }
            s.ms.push_back(start->ms);
            s.cpu.push_back(start->cpuMs);
        }

    const double floor = median(subjects[0].ms);
    const double cpuFloor = median(subjects[0].cpu);
    std::printf("Cold start to first paint (offscreen platform, %d runs each, taking turns)\n", runs);
    std::printf("%-26s %10s %8s %8s %7s %8s %7s\n", "program", "median ms", "min ms", "max ms", "ratio", "cpu ms",
                "ratio");
    double worst = 0;
    for (const Subject& s : subjects) {
        const double m = median(s.ms);
        if (&s != &subjects[0]) worst = std::max(worst, m / floor);
        std::printf("%-26s %10.1f %8.1f %8.1f %7.2f %8.1f %7.2f\n", s.name.c_str(), m,
                    *std::min_element(s.ms.begin(), s.ms.end()), *std::max_element(s.ms.begin(), s.ms.end()), m / floor,
                    median(s.cpu), median(s.cpu) / cpuFloor);
    }
    std::printf("Ratios: a program's median against the bare window's.  Highest ratio of an editor: %.2f\n", worst);
    return 0;
}
