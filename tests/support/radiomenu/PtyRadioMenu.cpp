/*
 * Runs a radio menu model on the master side of a pseudo-terminal. run() waits up to 2 ms for
 * input or the wake pipe, gives each byte read to model_.receive with the clock's time, adds
 * model_.due output, and passes all of it through line_ (put, then take), which decides what is
 * released by now; writeAll sends that outside the lock. idle() lets a test know when its clock
 * may move and wakes the thread when output has fallen due. VirtualClock's time moves only through
 * sleepMs or advance.
 */
#include "PtyRadioMenu.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace radiomenu {

// ---- VirtualClock ---------------------------------------------------------------

QDateTime VirtualClock::now() { return QDateTime::fromMSecsSinceEpoch(nowMs()); }

// Integer division: 1999 ms after the whole-second start still gives the start second plus 1.
qint64 VirtualClock::nowSeconds() { return nowMs() / 1000; }

void VirtualClock::sleepMs(int milliseconds) {
    // No real wait: time jumps at once, and zero or negative sleeps change nothing.
    if (milliseconds > 0) advance(milliseconds);
}

void VirtualClock::pumpEvents() {
    QCoreApplication::processEvents();
    if (onPump) onPump();
}

// ---- PtyRadioMenu -------------------------------------------------------------------

PtyRadioMenu::PtyRadioMenu(std::function<qint64()> clockMs) : clockMs_(std::move(clockMs)) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    // On failure master_ stays -1: ok() is false and no thread is started.
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
    // Raw bytes both ways: no echo, no line editing, no CR/LF translation.
    termios raw{};
    if (tcgetattr(slave, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
    }
    const int flags = fcntl(master, F_GETFL);
    fcntl(master, F_SETFL, flags | O_NONBLOCK);
    master_ = master;
    slaveKeep_ = slave;
    slavePath_ = QString::fromLocal8Bit(name);
    // Without the pipe run() polls the master alone and idle() writes no wake.
    if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
    thread_ = std::thread([this] { run(); });
}

PtyRadioMenu::~PtyRadioMenu() {
    // The thread is joined before the closes so it never reads a closed descriptor.
    stop();
    if (master_ >= 0) ::close(master_);
    if (slaveKeep_ >= 0) ::close(slaveKeep_);
    for (const int end : wake_)
        if (end >= 0) ::close(end);
}

void PtyRadioMenu::stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

bool PtyRadioMenu::idle() {
    // Order matters: unread bytes first, then whether a read is being answered.
    int unread = 0;
    // Bytes leave this count only after run() has set working_, so checking the count first and
    // working_ second leaves no moment where bytes in hand look like an idle radio.
    if (ioctl(master_, FIONREAD, &unread) == 0 && unread > 0) return false;
    if (working_) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    const qint64 now = clockMs_();
    const std::optional<qint64> onTheLine = line_.nextAtMs();
    const std::optional<qint64> due = model_.nextDueMs();
    if ((onTheLine && *onTheLine <= now) || (due && *due <= now)) {
        if (wake_[1] >= 0) {
            // A full pipe has woken the thread already.
            [[maybe_unused]] const ssize_t written = ::write(wake_[1], "w", 1);
        }
        return false;
    }
    return true;
}

void PtyRadioMenu::writeAll(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size() && !stop_) {
        // Partial writes are resumed; on EAGAIN or EINTR it waits up to 5 ms for room, and on any
        // other error the rest is dropped.
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            sentCount_ += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 5);
        } else {
            return;
        }
    }
}

void PtyRadioMenu::run() {
    char chunk[256];
    while (!stop_) {
        pollfd p[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        ::poll(p, wake_[0] >= 0 ? 2 : 1, 2);
        if (p[1].revents & POLLIN) {
            char drained[64];
            while (::read(wake_[0], drained, sizeof drained) > 0) {
            }
        }
        // Set before the read, for the order idle() relies on.
        working_ = true;
        QByteArray answer;
        // A read that finds nothing still goes through due() and take(), so timed output leaves
        // without new input.
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const qint64 now = clockMs_();
            for (ssize_t i = 0; i < n; ++i) answer += model_.receive(chunk[i], now);
            if (n > 0) receivedCount_ += n;
            answer += model_.due(now);
            // The answer goes through line_, which may keep part of it for a later time, a slow or
            // pausing radio.
            line_.put(answer, now);
            answer = line_.take(now);
        }
        // Written outside the lock, so a test's withModel is not held up by a full terminal.
        if (!answer.isEmpty()) writeAll(answer);
        working_ = false;
    }
}

} // namespace radiomenu
