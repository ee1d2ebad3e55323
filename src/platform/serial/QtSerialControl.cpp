/*
 * Drives one serial line through a QSerialPort that exists only while the port is open. A port
 * number becomes a device name (on Windows "COMn", elsewhere a stored path or /dev/ttyS), and a
 * settings text is parsed into LineSettings that are applied at each open, or at once if the port
 * is already open. The port number can change only while the port is closed. Reads and waits poll
 * with short or zero timeouts and clear the TimeoutError this leaves, so failed() sees only errors
 * that mean the line is lost.
 */
#include "platform/serial/QtSerialControl.h"

#include "platform/Services.h"

#include <QFileInfo>
#include <QStringList>

namespace platform {

// Port 3 gives "COM3", which serves both as the Windows device name and as the key of the stored
// device path.
QString comPortKey(int port) { return QStringLiteral("COM%1").arg(port); }

QString comPortDevice(int port) {
#ifdef Q_OS_WIN
    return comPortKey(port);
#else
    QString device;
    if (SettingsStore* store = services().settings) {
        // A device path is taken as written, commas and a leading "@" included.
        device = store
                     ->value(QString::fromLatin1(kComPortsApplication), QString::fromLatin1(kComPortsSection),
                             comPortKey(port))
                     .trimmed();
    }
    // With no stored path, port 1 maps to /dev/ttyS0 and port 3 to /dev/ttyS2.
    if (device.isEmpty()) device = QStringLiteral("/dev/ttyS%1").arg(port - 1);
    return device;
#endif
}

// Takes exactly four comma-separated fields: baud, parity, data bits and stop bits. For example,
// "9600,n,8,1" gives 9600 baud, no parity, 8 data bits and one stop bit. Fields are trimmed and
// parity ignores case; any other field count or value gives nullopt.
std::optional<LineSettings> parseLineSettings(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    LineSettings line;
    bool ok = false;
    line.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || line.baud <= 0) return std::nullopt;

    const QString parity = parts[1].trimmed().toUpper();
    if (parity == QLatin1String("N"))
        line.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("E"))
        line.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("O"))
        line.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("M"))
        line.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("S"))
        line.parity = QSerialPort::SpaceParity;
    else
        return std::nullopt;

    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8) return std::nullopt;
    // The cast holds because QSerialPort::DataBits numbers Data5 to Data8 as 5 to 8, the range
    // checked above.
    line.dataBits = static_cast<QSerialPort::DataBits>(dataBits);

    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        line.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5"))
        line.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2"))
        line.stopBits = QSerialPort::TwoStop;
    else
        return std::nullopt;
    return line;
}

QtSerialControl::QtSerialControl() = default;

QtSerialControl::~QtSerialControl() {
    if (serial_) serial_->close();
}

bool QtSerialControl::setCommPort(int port) {
    if (portOpen()) return false; // the port number is fixed while the port is open
    if (port < kFirstSerialPort || port > kLastSerialPort) return false;
    port_ = port;
    return true;
}

bool QtSerialControl::setSettings(const QString& settings) {
    const std::optional<LineSettings> line = parseLineSettings(settings);
    if (!line) return false;
    line_ = *line;
    // Settings are kept while the port is closed and take effect at the next open. If applying
    // them to an open port fails, they stay stored but false is returned.
    settingsText_ = settings;
    return portOpen() ? applyLineSettings() : true;
}

QString QtSerialControl::deviceName() const { return comPortDevice(port_); }

bool QtSerialControl::applyLineSettings() {
    // Stops at the first setter that fails; flow control is always turned off.
    return serial_->setBaudRate(line_.baud) && serial_->setParity(line_.parity) &&
           serial_->setDataBits(line_.dataBits) && serial_->setStopBits(line_.stopBits) &&
           serial_->setFlowControl(QSerialPort::NoFlowControl);
}

bool QtSerialControl::setPortOpen(bool open) {
    if (!open) {
        if (serial_) serial_->close();
        // Closing a port that is already closed also succeeds.
        serial_.reset();
        return true;
    }
    if (portOpen()) return false; // already open
    const QString device = deviceName();
#ifndef Q_OS_WIN
    // A device path that names nothing cannot open.  QSerialPort would still
    // take and drop a lock file for it, which costs a write through to the
    // disk for every absent port of the Com Port list at start-up.
    if (device.startsWith(QLatin1Char('/')) && !QFileInfo::exists(device)) return false;
#endif
    auto serial = std::make_unique<QSerialPort>();
    serial->setPortName(device);
    if (!serial->open(QIODevice::ReadWrite)) return false;
    serial_ = std::move(serial);
    // A port that opens but rejects the line settings is closed and dropped, so portOpen() stays
    // false.
    if (!applyLineSettings()) {
        serial_->close();
        serial_.reset();
        return false;
    }
    return true;
}

bool QtSerialControl::portOpen() const { return serial_ && serial_->isOpen(); }

bool QtSerialControl::failed() const {
    if (!portOpen()) return true;
    const QSerialPort::SerialPortError e = serial_->error();
    // TimeoutError is left out because zero-timeout polls set it routinely.
    return e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::WriteError ||
           e == QSerialPort::DeviceNotFoundError;
}

bool QtSerialControl::setInBufferCount(int count) {
    // Only a count of 0 is accepted, which empties the input.
    if (!portOpen() || count != 0) return false;
    serial_->clearError();
    serial_->waitForReadyRead(0); // take in what the system holds, then drop it all
    serial_->clearError();
    serial_->readAll();
    return serial_->clear(QSerialPort::Input) && !failed();
}

int QtSerialControl::inBufferCount() {
    if (!portOpen()) return 0;
    // Polls the system only when nothing is buffered yet.
    if (serial_->bytesAvailable() == 0) {
        serial_->waitForReadyRead(0);
        if (serial_->error() == QSerialPort::TimeoutError) serial_->clearError();
    }
    return static_cast<int>(serial_->bytesAvailable());
}

bool QtSerialControl::output(const QByteArray& data) {
    if (!portOpen()) return false;
    serial_->clearError();
    // A short write returns false without flushing.
    if (serial_->write(data) != data.size()) return false;
    serial_->flush(); // hand it to the system now, without waiting for the line
    return !failed();
}

bool QtSerialControl::input(QByteArray& received) {
    received.clear();
    if (!portOpen()) return false;
    // Clears a timeout left by an earlier poll so that it does not count as a failure.
    if (serial_->error() == QSerialPort::TimeoutError) serial_->clearError();
    if (failed()) return false;
    serial_->waitForReadyRead(0);
    if (serial_->error() == QSerialPort::TimeoutError) serial_->clearError();
    received = serial_->readAll();
    return !failed();
}

void QtSerialControl::waitForInput(int milliseconds) {
    // Returns at once when data is already waiting, without blocking.
    if (!portOpen() || serial_->bytesAvailable() > 0) return;
    serial_->waitForReadyRead(milliseconds);
    if (serial_->error() == QSerialPort::TimeoutError) serial_->clearError();
}

} // namespace platform
