#include "platform/comport/ComPorts.h"

#include "platform/Services.h"

namespace platform {

namespace {
constexpr int kPacedPauseMs = 350;

void pause(int milliseconds) {
    if (platform::Clock* clock = platform::services().clock) clock->sleepMs(milliseconds);
}
} // namespace

QList<int> listComPorts(SerialControl& comm) {
    QList<int> ports;
    for (int port = kFirstComPort; port <= kLastComPort; ++port) {
        if (openComPort(comm, port)) {
            ports << port;
            closeComPort(comm, port);
        }
    }
    return ports;
}

bool openComPort(SerialControl& comm, int port) {
    comm.setPortOpen(false); // a port left open is closed first
    if (!comm.setCommPort(port) || !comm.setPortOpen(true)) return false;
    if (!comm.setInBufferCount(0)) {
        comm.setPortOpen(false); // never leave a port open that we report as failed
        return false;
    }
    return true;
}

void closeComPort(SerialControl& comm, int port) {
    comm.setCommPort(port); // refused while open, which does no harm
    comm.setInBufferCount(0);
    comm.setPortOpen(false);
}

bool sendToRadio(SerialControl& comm, const QByteArray& text, bool paced) {
    const int pauseMs = paced ? kPacedPauseMs : 0;
    for (const char c : text) {
        if (!comm.output(QByteArray(1, c))) return false;
        pause(pauseMs);
    }
    if (!paced) {
        if (!comm.output(QByteArrayLiteral("\r"))) return false;
        pause(0);
    }
    return true;
}

} // namespace platform
