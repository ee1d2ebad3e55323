#pragma once
// The serial primitives every editor shares: probing ports for the Com Port
// menu, opening and closing a port, and sending text one character at a time.

#include "platform/serial/SerialControl.h"

#include <QByteArray>
#include <QList>

namespace platform {

constexpr int kFirstComPort = 1;
constexpr int kLastComPort = 22;

// The ports 1 to 22 that can be opened, in ascending order (each is opened and
// closed again for the probe).
QList<int> listComPorts(SerialControl& comm);

// Closes whatever was open, then opens `port` and discards its input.  True
// when the port is open and its input discarded.
bool openComPort(SerialControl& comm, int port);

// Closes the port; every error is ignored.
void closeComPort(SerialControl& comm, int port);

// Paced: each character alone, then 350 ms (also after the last), nothing added.
// Not paced: each character, then CR, with 0 ms pauses.  False at the first
// failed write.
bool sendToRadio(SerialControl& comm, const QByteArray& text, bool paced);

} // namespace platform
