/*
 * Tests the serial control and its helpers against a simulated radio: parsing line-settings text,
 * finding the device path for a COM number, the rules for opening a port, and exchanging bytes.
 * Most tests first install ScopedFakeServices, then map a COM number to the radio's device, open
 * the control with setPortOpen, and only then call output and input, which are refused while
 * closed. The tests that hand-write the settings file swap the fake settings for the Qt-backed
 * store, so comPortDevice reads that file. readAtLeast and RadioOnComOne are the shared helpers
 * for reading and for opening COM 1.
 */
#include "platform/serial/QtSerialControl.h"

#include "platform/QtServices.h"
#include "support/FakeServices.h"
#include "support/radio/SimulatedRadio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::QtSerialControl;
using testsupport::ScopedFakeServices;
using testsupport::SimulatedRadio;

namespace {

// Reads until `count` bytes arrived or a second passed.
QByteArray readAtLeast(QtSerialControl& comm, qsizetype count) {
    // Bytes gathered across rounds; a failing input ends the loop early and returns what came so
    // far.
    QByteArray all;
    QElapsedTimer timer;
    timer.start();
    // With count 0 the loop body never runs, so nothing is read and any waiting input stays
    // buffered.
    while (all.size() < count && timer.elapsed() < 1000) {
        QByteArray chunk;
        if (!comm.input(chunk)) break;
        all += chunk;
        // Short waits keep the one-second limit checked often.
        comm.waitForInput(10);
    }
    return all;
}

TEST(LineSettings, ParsesTheUsualTextsAndRefusesTheRest) {
    // The four comma-separated fields are baud, parity letter, data bits and stop bits, in that
    // order.
    const auto line = platform::parseLineSettings(QStringLiteral("9600,N,8,1"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->baud, 9600);
    EXPECT_EQ(line->parity, QSerialPort::NoParity);
    EXPECT_EQ(line->dataBits, QSerialPort::Data8);
    EXPECT_EQ(line->stopBits, QSerialPort::OneStop);

    // The parity letter is accepted in lower case too.
    const auto other = platform::parseLineSettings(QStringLiteral("19200,e,7,2"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->baud, 19200);
    EXPECT_EQ(other->parity, QSerialPort::EvenParity);
    EXPECT_EQ(other->dataBits, QSerialPort::Data7);
    EXPECT_EQ(other->stopBits, QSerialPort::TwoStop);

    // Refused: fewer or more than four fields, a baud that is not a positive number, an unknown
    // parity letter, 9 or 4 data bits, and 3 stop bits.
    for (const char* bad : {"", "9600", "9600,N,8", "fast,N,8,1", "0,N,8,1", "9600,X,8,1", "9600,N,9,1", "9600,N,4,1",
                            "9600,N,8,3", "9600,N,8,1,1"})
        EXPECT_FALSE(platform::parseLineSettings(QString::fromLatin1(bad))) << bad;
}

TEST(ComPortDevice, ComesFromTheSettingsStoreOrDefaultsToTtyS) {
    ScopedFakeServices services;
    // Without a stored entry, COM n falls back to /dev/ttyS(n-1): COM1 gives ttyS0, COM22 gives
    // ttyS21.
    EXPECT_EQ(platform::comPortDevice(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(platform::comPortDevice(22), QStringLiteral("/dev/ttyS21"));
    // The stored value has spaces on both sides, which comPortDevice trims.
    services.settings.setValue(QStringLiteral("vrk_mqb_global2"), QStringLiteral("comports"), QStringLiteral("COM3"),
                               QStringLiteral(" /dev/ttyUSB0 "));
    EXPECT_EQ(platform::comPortDevice(3), QStringLiteral("/dev/ttyUSB0"));
    // COM4 has no entry, so it falls back to ttyS3.
    EXPECT_EQ(platform::comPortDevice(4), QStringLiteral("/dev/ttyS3"));
}

// The per-user settings file, written by hand while alive.
class HandWrittenSettings {
public:
    // A failed open writes nothing and reports no error; the destructor removes the file at the
    // end of the test's scope.
    explicit HandWrittenSettings(const QByteArray& text) {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
    }
    ~HandWrittenSettings() { QFile::remove(path()); }
    // Copying is deleted, so the file is removed only once.
    HandWrittenSettings(const HandWrittenSettings&) = delete;
    HandWrittenSettings& operator=(const HandWrittenSettings&) = delete;
    static QString path() {
        // The file sits where the Qt-backed settings store looks for it.
        return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("vrk_mqb_global2.ini"));
    }
};

TEST(ComPortDevice, IsThePathAsWrittenInTheSettingsFile) {
    ScopedFakeServices services;
    // Only the settings service is swapped, so comPortDevice reads the hand-written file while the
    // other services stay fake.
    platform::services().settings = platform::qtServices().settings;
    // Each entry tries a value that an INI reader could split or change: commas, a leading @,
    // spaces with CRLF, quotes, and a semicolon.
    const HandWrittenSettings file("[radiotype]\nradio=2\n"
                                   "[comports]\n"
                                   "COM1=/dev/serial/by-id/usb-FTDI,_Inc-if00\n"
                                   "COM2=@port\n"
                                   "COM3 =  /dev/ttyUSB0 \r\n"
                                   "COM4=\"/dev/serial/by-id/usb-A,B-if00\"\n"
                                   "COM5=@Invalid()\n"
                                   "COM6=/dev/tty;USB6\n"
                                   "[other]\n"
                                   "COM7=/dev/ttyUSB7\n");
    struct Case {
        int port;
        const char* device;
    };
    // COM7 appears only under another group, so it falls back to /dev/ttyS6.
    for (const Case c : {Case{1, "/dev/serial/by-id/usb-FTDI,_Inc-if00"}, Case{2, "@port"}, Case{3, "/dev/ttyUSB0"},
                         Case{4, "/dev/serial/by-id/usb-A,B-if00"}, Case{5, "@Invalid()"}, Case{6, "/dev/tty;USB6"},
                         Case{7, "/dev/ttyS6"}})
        EXPECT_EQ(platform::comPortDevice(c.port), QString::fromLatin1(c.device)) << "COM" << c.port;
}

TEST(QtSerialControl, OpensADevicePathWithACommaFromTheSettingsFile) {
    ScopedFakeServices services;
    platform::services().settings = platform::qtServices().settings;
    SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    QTemporaryDir links;
    const QString device = links.filePath(QStringLiteral("usb-FTDI,_Inc-if00"));
    // A link whose name holds a comma leads to the radio's device.
    ASSERT_TRUE(QFile::link(radio.devicePath(), device));
    const HandWrittenSettings file("[comports]\nCOM4=" + device.toUtf8() + "\n");

    QtSerialControl comm;
    ASSERT_TRUE(comm.setCommPort(4));
    // deviceName reports the configured path, not the device the link leads to.
    EXPECT_EQ(comm.deviceName(), device);
    ASSERT_TRUE(comm.setPortOpen(true));
    ASSERT_TRUE(comm.output("ul\r"));
    EXPECT_EQ(radio.received(), QByteArray("ul\r"));
}

// A name without a leading "/" is completed under /dev by the serial port
// itself, so the control never judges it by the current folder.
TEST(QtSerialControl, OpensADeviceNamedWithoutItsDevFolder) {
    ScopedFakeServices services;
    platform::services().settings = platform::qtServices().settings;
    SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    ASSERT_TRUE(radio.devicePath().startsWith(QStringLiteral("/dev/")));
    // Drops the five characters of "/dev/", leaving a name relative to that folder.
    const QString name = radio.devicePath().mid(5);
    const HandWrittenSettings file("[comports]\nCOM6=" + name.toUtf8() + "\n");

    QtSerialControl comm;
    ASSERT_TRUE(comm.setCommPort(6));
    EXPECT_EQ(comm.deviceName(), name);
    ASSERT_TRUE(comm.setPortOpen(true));
    ASSERT_TRUE(comm.output("ul\r"));
    EXPECT_EQ(radio.received(), QByteArray("ul\r"));
}

TEST(QtSerialControl, PortNumberIsOneToTwentyTwoAndFixedWhileOpen) {
    ScopedFakeServices services;
    SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    radio.mapTo(5);
    QtSerialControl comm;
    // A new control starts on port 1.
    EXPECT_EQ(comm.commPort(), 1);
    // Ports outside 1 to 22 are refused.
    EXPECT_FALSE(comm.setCommPort(0));
    EXPECT_FALSE(comm.setCommPort(23));
    EXPECT_TRUE(comm.setCommPort(22));
    EXPECT_TRUE(comm.setCommPort(5));
    ASSERT_TRUE(comm.setPortOpen(true));
    EXPECT_TRUE(comm.portOpen());
    // A port change is refused while the port is open, even to the same number.
    EXPECT_FALSE(comm.setCommPort(5)) << "refused while open, even the same number";
    EXPECT_FALSE(comm.setCommPort(6));
    EXPECT_EQ(comm.commPort(), 5);
    EXPECT_FALSE(comm.setPortOpen(true)) << "already open";
    EXPECT_TRUE(comm.setPortOpen(false));
    EXPECT_FALSE(comm.portOpen());
    EXPECT_TRUE(comm.setCommPort(6));
}

TEST(QtSerialControl, OpeningFailsForAMissingDeviceAndForAPortInUse) {
    ScopedFakeServices services;
    SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    radio.mapTo(2);
    // COM3 names a device that does not exist.
    SimulatedRadio::mapToNothing(3);

    QtSerialControl missing;
    ASSERT_TRUE(missing.setCommPort(3));
    EXPECT_FALSE(missing.setPortOpen(true));
    EXPECT_FALSE(missing.portOpen());

    QtSerialControl first, second;
    ASSERT_TRUE(first.setCommPort(2));
    ASSERT_TRUE(second.setCommPort(2));
    ASSERT_TRUE(first.setPortOpen(true));
    // Both controls name the same device; only one may hold it open.
    EXPECT_FALSE(second.setPortOpen(true)) << "the device is held by the first control";
    first.setPortOpen(false);
    EXPECT_TRUE(second.setPortOpen(true)) << "free again once closed";
}

TEST(QtSerialControl, SettingsAreKeptAndRefusedWhenNotUnderstood) {
    QtSerialControl comm;
    // A new control starts with this line-settings text.
    EXPECT_EQ(comm.settings(), QStringLiteral("9600,N,8,1"));
    EXPECT_FALSE(comm.setSettings(QStringLiteral("9600,Q,8,1")));
    // A refused text leaves the earlier settings in place.
    EXPECT_EQ(comm.settings(), QStringLiteral("9600,N,8,1"));
    EXPECT_TRUE(comm.setSettings(QStringLiteral("19200,N,8,1")));
    EXPECT_EQ(comm.settings(), QStringLiteral("19200,N,8,1"));
}

TEST(QtSerialControl, ExchangesBytesAndDiscardsUnreadInput) {
    ScopedFakeServices services;
    SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    radio.mapTo(1);
    QtSerialControl comm;
    QByteArray nothing;
    // Each of these is refused before the port is open.
    EXPECT_FALSE(comm.output("x")) << "closed";
    EXPECT_FALSE(comm.input(nothing)) << "closed";
    EXPECT_FALSE(comm.setInBufferCount(0)) << "closed";
    ASSERT_TRUE(comm.setSettings(QStringLiteral("9600,N,8,1")));
    ASSERT_TRUE(comm.setPortOpen(true));

    // Written one byte at a time; the radio receives them in order.
    for (const char c : QByteArray("dl\r")) ASSERT_TRUE(comm.output(QByteArray(1, c)));
    EXPECT_EQ(radio.received(), QByteArray("dl\r"));

    radio.send("stale");
    // A count of 0 returns at once, leaving "stale" in the input buffer for the checks below.
    EXPECT_EQ(readAtLeast(comm, 0), QByteArray()) << "the wait returns whether or not input came";
    QElapsedTimer timer;
    timer.start();
    while (comm.inBufferCount() < 5 && timer.elapsed() < 1000) comm.waitForInput(10);
    EXPECT_EQ(comm.inBufferCount(), 5);
    // Only a count of 0 is accepted, and it discards what is buffered.
    EXPECT_FALSE(comm.setInBufferCount(3));
    EXPECT_TRUE(comm.setInBufferCount(0));
    EXPECT_EQ(comm.inBufferCount(), 0);

    // The explicit length of 10 keeps the 0x05 byte and every following one.
    radio.send(QByteArray("\x05 and more", 10));
    EXPECT_EQ(readAtLeast(comm, 10), QByteArray("\x05 and more", 10));
    QByteArray empty;
    // With nothing waiting, input still succeeds and hands back an empty array.
    EXPECT_TRUE(comm.input(empty));
    EXPECT_TRUE(empty.isEmpty());
}

// COM 1 mapped to a simulated radio, and the serial control that reaches it.
struct RadioOnComOne {
    ScopedFakeServices services;
    SimulatedRadio radio;
    QtSerialControl comm;
    // Maps COM 1 to the radio and opens it; false where either cannot be done.
    bool open() {
        // The radio must be mapped to COM 1 before the port is opened, so the port opens on its
        // device.
        if (!radio.isValid()) return false;
        radio.mapTo(1);
        return comm.setPortOpen(true);
    }
};

// What the transfer tests build on: the simulated radio counts a byte as on
// its way from the moment it is written, however long the terminal takes to
// hand it on, so a test clock waits for it and received() holds it.
TEST(SimulatedRadio, IsNotIdleWhileAByteIsOnItsWay) {
    RadioOnComOne line;
    ASSERT_TRUE(line.open());
    QByteArray sent = "dl\r";
    ASSERT_TRUE(line.comm.output(sent));
    EXPECT_EQ(line.radio.received(), sent);
    // Each round sends a line, sees the radio busy until its ENQ (0x05) answer has been read, then
    // idle again.
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(line.comm.output("line\r"));
        sent += "line\r";
        // The line, or the ENQ that answers it, is on its way.
        ASSERT_FALSE(line.radio.idle()) << "round " << round;
        ASSERT_EQ(readAtLeast(line.comm, 1), QByteArray("\x05")) << "round " << round;
        ASSERT_TRUE(line.radio.idle()) << "round " << round;
    }
    EXPECT_EQ(line.radio.received(), sent);
}

TEST(QtSerialControl, WaitForInputReturnsAsSoonAsInputArrives) {
    RadioOnComOne line;
    ASSERT_TRUE(line.open());
    line.radio.send("x");
    QElapsedTimer timer;
    timer.start();
    line.comm.waitForInput(5000);
    // 4000 ms against a 5000 ms limit leaves a margin for a slow machine.
    EXPECT_LT(timer.elapsed(), 4000); // not the whole limit: the byte ended the wait
    QByteArray got;
    EXPECT_TRUE(line.comm.input(got));
    EXPECT_EQ(got, QByteArray("x"));
}

TEST(QtSerialControl, ReadingFailsOnceTheLineIsGone) {
    RadioOnComOne line;
    ASSERT_TRUE(line.open());
    // Once the radio's end is hung up, input is polled for up to two seconds until it fails.
    line.radio.hangUp();
    bool failed = false;
    QElapsedTimer timer;
    timer.start();
    while (!failed && timer.elapsed() < 2000) {
        QByteArray chunk;
        failed = !line.comm.input(chunk);
        line.comm.waitForInput(10);
    }
    EXPECT_TRUE(failed);
    // Closing still succeeds after reading has failed.
    EXPECT_TRUE(line.comm.setPortOpen(false));
}

} // namespace
