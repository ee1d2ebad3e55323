#include "support/radio/SimulatedSatcomUnit.h"

#include "platform/Services.h"
#include "platform/serial/QtSerialControl.h"

#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

namespace {
const QByteArray kAccept = QByteArray::fromHex("C84FC9");
const QByteArray kRefuse = QByteArray::fromHex("C84EC9");
constexpr char kEnd = '\xC9';
} // namespace

SimulatedSatcomUnit::SimulatedSatcomUnit() {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    devicePath_ = QString::fromLocal8Bit(name);
    termios raw{};
    if (tcgetattr(slave_, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    int pipeFds[2];
    if (pipe(pipeFds) == 0) {
        wakeRead_ = pipeFds[0];
        wakeWrite_ = pipeFds[1];
        fcntl(wakeRead_, F_SETFL, fcntl(wakeRead_, F_GETFL) | O_NONBLOCK);
    }
    thread_ = std::thread([this] { run(); });
}

SimulatedSatcomUnit::~SimulatedSatcomUnit() {
    stop_ = true;
    wake();
    if (thread_.joinable()) thread_.join();
    for (int fd : {master_, slave_, wakeRead_, wakeWrite_})
        if (fd >= 0) ::close(fd);
}

void SimulatedSatcomUnit::mapTo(int port) const {
    platform::services().settings->setValue(QString::fromLatin1(platform::kComPortsApplication),
                                            QString::fromLatin1(platform::kComPortsSection),
                                            platform::comPortKey(port), devicePath_);
}

void SimulatedSatcomUnit::setAnswer(Answer answer) {
    std::lock_guard lock(mutex_);
    answer_ = answer;
}

void SimulatedSatcomUnit::setUploadBytes(const QByteArray& bytes) {
    std::lock_guard lock(mutex_);
    uploadBytes_ = bytes;
}

void SimulatedSatcomUnit::wake() {
    if (wakeWrite_ >= 0) {
        const char c = 0;
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &c, 1);
    }
}

int SimulatedSatcomUnit::pending(int fd) const {
    int count = 0;
    if (fd < 0 || ioctl(fd, FIONREAD, &count) != 0) return 0;
    return count;
}

void SimulatedSatcomUnit::run() {
    while (!stop_) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        {
            std::lock_guard lock(mutex_);
            if (!outgoing_.isEmpty()) fds[0].events |= POLLOUT;
        }
        if (poll(fds, 2, 100) < 0) continue;
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(wakeRead_, drain, sizeof drain) > 0) {
            }
        }
        std::lock_guard lock(mutex_);
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            handle(QByteArray(buffer, static_cast<qsizetype>(n)));
        }
        flush();
    }
}

// Runs on the unit's thread with the mutex held.
void SimulatedSatcomUnit::handle(const QByteArray& bytes) {
    received_ += bytes;
    for (const char c : bytes) {
        frame_ += c;
        if (c != kEnd) continue;
        const QByteArray frame = frame_.mid(frame_.indexOf('\xC8'));
        frame_.clear();
        if (frame == "\xC8" "D\xC9") {
            downloading_ = true;
            framesSeen_ = 0;
        } else if (frame == "\xC8U\xC9") {
            outgoing_ += uploadBytes_;
        } else if (frame == "\xC8O\xC9") {
            downloading_ = false;
        } else if (downloading_) {
            ++framesSeen_;
            switch (answer_) {
            case Answer::Accept: outgoing_ += kAccept; break;
            case Answer::Refuse: outgoing_ += kRefuse; break;
            case Answer::Silent: break;
            case Answer::Hold: ++held_; break;
            }
        }
    }
}

void SimulatedSatcomUnit::flush() {
    while (!outgoing_.isEmpty()) {
        const ssize_t n = ::write(master_, outgoing_.constData(), static_cast<size_t>(outgoing_.size()));
        if (n <= 0) break;
        outgoing_.remove(0, n);
    }
}

void SimulatedSatcomUnit::releaseAnswers() {
    {
        std::lock_guard lock(mutex_);
        for (; held_ > 0; --held_) outgoing_ += kAccept;
        flush();
    }
    wake();
}

void SimulatedSatcomUnit::send(const QByteArray& bytes) {
    {
        std::lock_guard lock(mutex_);
        outgoing_ += bytes;
        flush();
    }
    wake();
}

int SimulatedSatcomUnit::framesSeen() const {
    std::lock_guard lock(mutex_);
    return framesSeen_;
}

bool SimulatedSatcomUnit::idle() const {
    std::lock_guard lock(mutex_);
    return outgoing_.isEmpty() && pending(master_) == 0 && pending(slave_) == 0;
}

QByteArray SimulatedSatcomUnit::received() {
    // The PC's last bytes may still be on their way through the terminal.
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer quiet;
    quiet.start();
    qsizetype lastSize = -1;
    while (timer.elapsed() < 2000) {
        qsizetype size;
        bool inFlight;
        {
            std::lock_guard lock(mutex_);
            size = received_.size();
            inFlight = pending(master_) > 0;
        }
        if (size != lastSize || inFlight) {
            lastSize = size;
            quiet.restart();
        } else if (quiet.elapsed() >= 20) {
            break;
        }
        QThread::msleep(2);
    }
    std::lock_guard lock(mutex_);
    return received_;
}

} // namespace testsupport
