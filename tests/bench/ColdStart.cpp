// Cold start as a user feels it: the time from starting a program to the first
// paint of its window, taken from outside (the program's first-paint probe
// reports the paint and the window's size on its standard output and ends).
// Chanmira is started once for every model of the catalogue, recorded as the
// model setting, and each editor is set against a bare Qt window with a 202x12
// table of the editor's own size, started the same way in the same run; the
// runs of all programs take turns, so that a busy moment of the machine falls
// on all of them alike.  The programs run on the platform QT_QPA_PLATFORM
// names, offscreen when it names none.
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
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 20000;

struct Subject {
    std::string name;
    std::string program;
    std::string argument;    // for the bare window: the size it opens
    QString folder;          // its working folder, with its settings folder "config" inside
    std::vector<double> ms;  // wall time to the first paint
    std::vector<double> cpu; // processor time the program used for it
    std::string size;        // the painted window's, as the probe reports it
    size_t bare = 0;         // for an editor: the bare window of its size
};

struct Start {
    double ms;
    double cpuMs;
    std::string size;
};

std::string platformName() {
    const char* named = std::getenv("QT_QPA_PLATFORM");
    return named && *named ? named : "offscreen";
}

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
    std::string probe(shell::kFirstPaintProbeVariable);
    probe.append(1, '=');
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("XDG_CONFIG_HOME=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            entry.rfind(probe, 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("XDG_CONFIG_HOME=" + QDir(s.folder).filePath(QStringLiteral("config")).toStdString());
    env.push_back("QT_QPA_PLATFORM=" + platformName());
    env.push_back(probe.append(1, '1'));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = s.program;
    std::string argument = s.argument;
    char* argv[] = {program.data(), argument.empty() ? nullptr : argument.data(), nullptr};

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
    std::string size;
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        const int left = int(kTimeoutMs - (nowMs() - start));
        if (left <= 0 || poll(&p, 1, left) <= 0) break;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, size_t(n));
        const size_t at = seen.find("first paint ");
        const size_t end = at == std::string::npos ? at : seen.find('\n', at);
        if (end != std::string::npos) {
            paint = nowMs() - start;
            size = seen.substr(at + 12, end - at - 12);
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
    return Start{*paint, msOf(usage.ru_utime) + msOf(usage.ru_stime), size};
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
    for (const catalogue::ModelInfo& m : catalogue::kModels) {
        Subject s;
        s.name = std::string("chanmira ") + m.settingValue + " " + m.key;
        s.program = chanmira;
        s.folder = root.filePath(QString::fromLatin1(m.key));
        if (!writeSettings(s.folder, m.settingValue)) {
            std::fprintf(stderr, "cannot write the settings in %s\n", qPrintable(s.folder));
            return 1;
        }
        subjects.push_back(s);
    }
    const size_t editors = subjects.size();

    // A first start of each, not counted: it writes the files an editor keeps
    // beside it, brings the programs into the file cache and gives the size of
    // each editor's window, the size of the bare window it is set against.
    for (size_t i = 0; i < subjects.size(); ++i) {
        const std::optional<Start> first = startOnce(subjects[i]);
        if (!first) {
            std::fprintf(stderr, "%s: no first paint within %d ms\n", subjects[i].name.c_str(), kTimeoutMs);
            return 1;
        }
        subjects[i].size = first->size;
        if (i >= editors) continue;
        size_t b = editors;
        while (b < subjects.size() && subjects[b].argument != first->size) ++b;
        if (b == subjects.size()) {
            Subject s;
            s.name = "bare Qt window " + first->size;
            s.program = bare;
            s.argument = first->size;
            s.folder = root.filePath(QStringLiteral("bare-%1").arg(QString::fromStdString(first->size)));
            if (!writeSettings(s.folder, "0")) {
                std::fprintf(stderr, "cannot write the settings in %s\n", qPrintable(s.folder));
                return 1;
            }
            subjects.push_back(s);
        }
        subjects[i].bare = b;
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

    std::printf("Cold start to first paint (%s platform, %d runs each, taking turns)\n", platformName().c_str(), runs);
    std::printf("%-26s %10s %8s %8s %7s %8s %7s  %s\n", "program", "median ms", "min ms", "max ms", "ratio", "cpu ms",
                "ratio", "window");
    double worst = 0;
    for (size_t i = 0; i < subjects.size(); ++i) {
        const Subject& s = subjects[i];
        const Subject& floor = i < editors ? subjects[s.bare] : s;
        const double m = median(s.ms);
        const double ratio = m / median(floor.ms);
        if (i < editors) worst = std::max(worst, ratio);
        std::printf("%-26s %10.1f %8.1f %8.1f %7.2f %8.1f %7.2f  %s\n", s.name.c_str(), m,
                    *std::min_element(s.ms.begin(), s.ms.end()), *std::max_element(s.ms.begin(), s.ms.end()), ratio,
                    median(s.cpu), median(s.cpu) / median(floor.cpu), s.size.c_str());
    }
    std::printf("Ratios: an editor's median against the bare window's of the same size.  Highest ratio of an "
                "editor: %.2f\n",
                worst);
    return 0;
}
