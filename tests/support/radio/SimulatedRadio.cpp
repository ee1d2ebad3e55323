/*
 * Runs a simulated radio on the far end of a pseudo-terminal. The constructor opens the terminal
 * in raw mode and starts a thread in run(), which polls the master end and a wake pipe, passes
 * everything read to handle() and writes queued answers with flushOutgoing(). The behaviour, the
 * received bytes, the line state, the outgoing queue and the held answers are shared with the
 * test's thread under mutex_. Test-side calls such as send(), releaseAnswers() and hangUp() change
 * that state under the lock, then write to the wake pipe so the thread's poll returns at once
 * rather than at its 100 ms timeout.
 */
#include "support/radio/SimulatedRadio.h"

#include "platform/Services.h"
#include "platform/serial/QtSerialControl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

SimulatedRadio::SimulatedRadio() {
    char name[256] = {};
    // On failure both ends stay -1, so isValid() is false, devicePath_ stays empty and neither the
    // wake pipe nor the thread is made; the destructor then closes and joins nothing.
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    devicePath_ = QString::fromLocal8Bit(name);
    // Raw mode: no echo and no CR/LF translation, so the CRs the PC writes reach handle()
    // unchanged and the radio's bytes reach the PC as sent.
    termios raw{};
    if (tcgetattr(slave_, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
    }
    // A non-blocking master lets run() read until nothing is left and lets flushOutgoing() stop at
    // a full terminal instead of blocking while it holds the mutex.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    int pipeFds[2];
    if (pipe(pipeFds) == 0) {
        wakeRead_ = pipeFds[0];
        wakeWrite_ = pipeFds[1];
        // run() drains the read end in a loop, which needs it non-blocking to end once the pipe is
        // empty.
        fcntl(wakeRead_, F_SETFL, fcntl(wakeRead_, F_GETFL) | O_NONBLOCK);
    }
    // Started last, once every descriptor the thread uses is set.
    thread_ = std::thread([this] { run(); });
}

SimulatedRadio::~SimulatedRadio() {
    // stop_ is set before the wake so the thread, out of its poll, ends at the top of its loop;
    // the join comes before the closes so the thread never uses a closed descriptor.
    stop_ = true;
    wake();
    if (thread_.joinable()) thread_.join();
    for (int fd : {master_, slave_, wakeRead_, wakeWrite_})
        if (fd >= 0) ::close(fd);
}

void SimulatedRadio::mapTo(int port) const {
    platform::services().settings->setValue(QString::fromLatin1(platform::kComPortsApplication),
                                            QString::fromLatin1(platform::kComPortsSection), platform::comPortKey(port),
                                            devicePath_);
}

void SimulatedRadio::mapToNothing(int port) {
    platform::services().settings->setValue(
        QString::fromLatin1(platform::kComPortsApplication), QString::fromLatin1(platform::kComPortsSection),
        platform::comPortKey(port), QDir::temp().filePath(QStringLiteral("chanmira-no-such-port-%1").arg(port)));
}

void SimulatedRadio::mapAsOnlyPort(int port) const {
    // Every port 1 to 22 is first pointed at a missing device and only then `port` at this radio,
    // so no stale mapping from an earlier test survives.
    for (int other = 1; other <= 22; ++other) mapToNothing(other);
    mapTo(port);
}

void SimulatedRadio::setBehaviour(const Behaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

void SimulatedRadio::wake() {
    // One byte is enough, since run() drains the whole pipe on a wake; without a pipe the thread
    // sees changes only at its 100 ms poll timeout.
    if (wakeWrite_ >= 0) {
        const char c = 0;
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &c, 1);
    }
}

namespace {

// The bytes waiting to be read from `fd`, one end of the terminal.  The
// terminal hands written bytes to the other end from a kernel worker, so a
// count taken at once can miss bytes written a moment ago, for as long as the
// worker waits for a processor.  A poll waits for that hand-over first.
int waitingAt(int fd) {
    if (fd < 0) return 0;
    pollfd ready{fd, POLLIN, 0};
    ::poll(&ready, 1, 0);
    int count = 0;
    // A failing ioctl counts as nothing waiting.
    if (ioctl(fd, FIONREAD, &count) != 0) return 0;
    return count;
}

} // namespace

// The master holds what the PC wrote and the radio's thread has not read yet.
int SimulatedRadio::unreadFromPc() const { return waitingAt(master_); }

void SimulatedRadio::run() {
    while (!stop_) {
        // The master is read under the lock because hangUp() may close it meanwhile; POLLOUT is
        // asked only while bytes wait, or a writable master would end every poll at once.
        pollfd fds[2] = {{-1, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        {
            std::lock_guard lock(mutex_);
            fds[0].fd = master_;
            if (!outgoing_.isEmpty()) fds[0].events |= POLLOUT;
        }
        if (poll(fds, 2, 100) < 0) continue;
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(wakeRead_, drain, sizeof drain) > 0) {
            }
        }
        std::lock_guard lock(mutex_);
        // After hangUp() the thread only idles on the pipe and the timeout until stopped.
        if (master_ < 0) continue;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            // The non-blocking read returns -1 once empty, so this loop takes every waiting chunk,
            // in order, before answering.
            if (n <= 0) break;
            handle(QByteArray(buffer, static_cast<qsizetype>(n)));
        }
        // Runs on every pass, even with nothing read, so a POLLOUT wake or moreToSend keeps the
        // line fed.
        flushOutgoing();
    }
}

// Runs on the radio's thread with the mutex held.
void SimulatedRadio::handle(const QByteArray& bytes) {
    received_ += bytes;
    // answerBytes replaces the line rules completely: currentLine_, mode_ and linesSeen_ stay as
    // they were.
    if (behaviour_.answerBytes) {
        queue(behaviour_.answerBytes(bytes));
        return;
    }
    // currentLine_ outlives the call, so a line split over two chunks joins up; the CR itself is
    // not kept.
    for (const char c : bytes) {
        if (c != '\r') {
            currentLine_ += c;
            continue;
        }
        const QByteArray line = currentLine_;
        currentLine_.clear();
        if (line == "dl") {
            mode_ = Mode::Download;
            linesSeen_ = 0;
        } else if (line == "ul") {
            mode_ = Mode::Upload;
            queue(behaviour_.uploadText);
        } else if (mode_ == Mode::Download) {
            ++linesSeen_;
            const bool answers =
                behaviour_.answerWithEnq && (behaviour_.answerLimit < 0 || linesSeen_ <= behaviour_.answerLimit);
            if (!answers) continue;
            if (behaviour_.holdAnswers)
                ++held_;
            else
                queue(QByteArray(1, '\x05') + behaviour_.chatterWithEnq);
        }
    }
}

void SimulatedRadio::queue(const QByteArray& bytes) { outgoing_ += bytes; }

void SimulatedRadio::flushOutgoing() {
    while (master_ >= 0) {
        // moreToSend is asked only once the queue is empty, and an empty reply ends the loop;
        // otherwise writing goes on until the terminal is full and POLLOUT brings the thread back.
        if (outgoing_.isEmpty() && behaviour_.moreToSend) outgoing_ = behaviour_.moreToSend();
        if (outgoing_.isEmpty()) break;
        const ssize_t n = ::write(master_, outgoing_.constData(), static_cast<size_t>(outgoing_.size()));
        if (n <= 0) break;
        // A partial write removes only the bytes that went out.
        outgoing_.remove(0, n);
    }
}

void SimulatedRadio::send(const QByteArray& bytes) {
    {
        std::lock_guard lock(mutex_);
        queue(bytes);
        flushOutgoing();
    }
    wake();
}

void SimulatedRadio::releaseAnswers() {
    {
        std::lock_guard lock(mutex_);
        // The chatter is the one set at release time, not at the time each answer was held.
        for (; held_ > 0; --held_) queue(QByteArray(1, '\x05') + behaviour_.chatterWithEnq);
        flushOutgoing();
    }
    wake();
}

int SimulatedRadio::heldAnswers() const {
    std::lock_guard lock(mutex_);
    return held_;
}

int SimulatedRadio::linesSeen() const {
    std::lock_guard lock(mutex_);
    return linesSeen_;
}

bool SimulatedRadio::idle() const {
    std::lock_guard lock(mutex_);
    // The slave's queue is what the PC has still to read of what the radio sent.
    return outgoing_.isEmpty() && unreadFromPc() == 0 && waitingAt(slave_) == 0;
}

QByteArray SimulatedRadio::received() {
    // The PC's last bytes may still be on their way through the terminal.
    QElapsedTimer timer;
    timer.start();
    qsizetype lastSize = -1;
    QElapsedTimer quiet;
    quiet.start();
    // Waits until the received size and the master's unread count have stood still for 20 ms, at
    // most 2 s in all; bytes arriving every 10 ms keep restarting `quiet`, and at the 2 s limit
    // whatever has come is returned.
    while (timer.elapsed() < 2000) {
        qsizetype size;
        bool pending;
        {
            std::lock_guard lock(mutex_);
            size = received_.size();
            pending = unreadFromPc() > 0;
        }
        if (size != lastSize || pending) {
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

QList<QByteArray> SimulatedRadio::receivedLines() {
    QList<QByteArray> lines = received().split('\r');
    // "dl\rA\r" splits into "dl", "A" and an empty last piece, which is dropped; text after the
    // last CR stays as the last line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void SimulatedRadio::hangUp() {
    {
        std::lock_guard lock(mutex_);
        // Setting the ends to -1 under the lock stops run(), idle() and the destructor from using
        // them after the close.
        for (int* fd : {&master_, &slave_})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    }
    wake();
}

} // namespace testsupport
