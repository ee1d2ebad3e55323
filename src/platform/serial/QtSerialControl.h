#pragma once
// The serial port control on QSerialPort.  Port numbers 1 to 22 reach devices
// through comPortDevice(): on Windows COMn is the native port; elsewhere it is
// the device path stored in the per-user settings store (section "comports",
// key "COMn", for example /dev/ttyUSB0), read as written, or /dev/ttyS<n-1>
// when none is stored.

#include "platform/serial/SerialControl.h"

#include <QSerialPort>

#include <memory>
#include <optional>

namespace platform {

constexpr int kFirstSerialPort = 1;
constexpr int kLastSerialPort = 22;

// The settings store entry that maps a port number to its device.
inline constexpr const char* kComPortsApplication = "vrk_mqb_global2";
inline constexpr const char* kComPortsSection = "comports";
QString comPortKey(int port); // "COM7"

// The device that port number `port` opens.
QString comPortDevice(int port);

// Line settings as the control understands them ("9600,N,8,1").
struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};
// Nothing when the text is not understood.
std::optional<LineSettings> parseLineSettings(const QString& text);

class QtSerialControl : public SerialControl {
public:
    QtSerialControl();
    ~QtSerialControl() override;

    bool setCommPort(int port) override;
    int commPort() const override { return port_; }
    bool setSettings(const QString& settings) override;
    QString settings() const override { return settingsText_; }
    bool setPortOpen(bool open) override;
    bool portOpen() const override;
    bool setInBufferCount(int count) override;
    int inBufferCount() override;
    bool output(const QByteArray& data) override;
    bool input(QByteArray& received) override;
    void waitForInput(int milliseconds) override;

    // The device the control opened (or would open).
    QString deviceName() const;

private:
    bool applyLineSettings();
    bool failed() const;

    std::unique_ptr<QSerialPort> serial_;
    int port_ = 1;
    QString settingsText_ = QStringLiteral("9600,N,8,1");
    LineSettings line_;
};

} // namespace platform
