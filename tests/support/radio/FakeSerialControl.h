#pragma once
// An in-memory serial port control for tests that need failures a real line
// cannot produce on demand: refused port numbers, ports in use, a discard or a
// write or a read that fails.  What the program writes is recorded; what the
// "radio" sends is queued in `incoming` (or produced by `onOutput`).

#include "platform/serial/SerialControl.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <algorithm>
#include <functional>

namespace testsupport {

class FakeSerialControl : public platform::SerialControl {
public:
    bool setCommPort(int port) override {
        if (open_ || port < 1 || port > 22) return false;
        port_ = port;
        return true;
    }
    int commPort() const override { return port_; }
    bool setSettings(const QString& settings) override {
        settings_ = settings;
        return true;
    }
    QString settings() const override { return settings_; }
    bool setPortOpen(bool open) override {
        if (!open) {
            if (open_) ++closes;
            open_ = false;
            return true;
        }
        if (open_ || !openablePorts.contains(port_) || busyPorts.contains(port_)) return false;
        open_ = true;
        ++opens;
        return true;
    }
    bool portOpen() const override { return open_; }
    bool setInBufferCount(int count) override {
        if (!open_ || count != 0 || failDiscard) return false;
        incoming.clear();
        return true;
    }
    int inBufferCount() override { return open_ ? static_cast<int>(incoming.size()) : 0; }
    bool output(const QByteArray& data) override {
        if (!open_ || (failOutputAfter >= 0 && writes >= failOutputAfter)) return false;
        ++writes;
        written += data;
        if (onOutput) onOutput(data);
        return true;
    }
    bool input(QByteArray& received) override {
        received.clear();
        if (!open_ || failInput) return false;
        const qsizetype n = mostPerRead < 0 ? incoming.size() : std::min(mostPerRead, incoming.size());
        received = incoming.first(n);
        incoming.remove(0, n);
        return true;
    }
    void waitForInput(int milliseconds) override { waits << milliseconds; }

    QSet<int> openablePorts;
    QSet<int> busyPorts;
    bool failDiscard = false;
    int failOutputAfter = -1; // writes that succeed before every further one fails
    bool failInput = false;
    QByteArray incoming;
    qsizetype mostPerRead = -1; // the most bytes one read takes from `incoming` (-1: all of them)
    QByteArray written;
    int writes = 0;
    int opens = 0;
    int closes = 0;
    QList<int> waits;
    std::function<void(const QByteArray&)> onOutput;

private:
    int port_ = 1;
    bool open_ = false;
    QString settings_ = QStringLiteral("9600,N,8,1");
};

} // namespace testsupport
