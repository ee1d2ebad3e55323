#pragma once
// The serial port control (MSComm) with the members the editors use.  Every
// member that can fail reports it to the caller by its result; nothing throws.

#include <QByteArray>
#include <QString>

namespace platform {

class SerialControl {
public:
    virtual ~SerialControl() = default;

    // Port number 1 to 22.  Refused (false) while the port is open or out of range.
    virtual bool setCommPort(int port) = 0;
    virtual int commPort() const = 0;

    // "9600,N,8,1": baud, parity, data bits, stop bits.  False when not understood.
    virtual bool setSettings(const QString& settings) = 0;
    virtual QString settings() const = 0;

    // Opens or closes the port; opening fails when the port does not exist or is in use.
    virtual bool setPortOpen(bool open) = 0;
    virtual bool portOpen() const = 0;

    // Only 0 is meaningful: discards every received byte not yet read.
    virtual bool setInBufferCount(int count) = 0;
    virtual int inBufferCount() = 0;

    // Writes the bytes (the editors write one character per call) without
    // waiting for the radio.  False when the port is not open or the write fails.
    virtual bool output(const QByteArray& data) = 0;

    // Takes every byte received and not yet read (empty when none).  False when
    // the port is not open or reading fails.
    virtual bool input(QByteArray& received) = 0;

    // Blocks up to `milliseconds` until input is pending (or the port fails), so
    // that polling loops need not spin.  Returns at once when input is pending.
    virtual void waitForInput(int milliseconds) = 0;
};

} // namespace platform
