#pragma once
// Test doubles for the airband dialogue: a window stand-in that records what
// the dialogue does to it, and an in-memory serial port that can be wired to
// the simulated radio menu (answers arrive in the port at once, timed by the
// clock of platform::services()).

#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/dialogue/DialogueHost.h"
#include "platform/Services.h"
#include "support/radio/FakeSerialControl.h"
#include "support/radiomenu/RadioLine.h"
#include "support/radiomenu/RadioMenu.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace hvn54test {

// The in-memory control, wired to the simulated radio menu: what the dialogue
// writes reaches the menu at once and its answers wait in `incoming`, at once
// or, for a slow radio, a character at a time as the clock moves on.
class FakePort : public testsupport::FakeSerialControl {
public:
    FakePort() {
        for (int port = 1; port <= 22; ++port) openablePorts.insert(port);
    }
    bool setInBufferCount(int count) override {
        pull();
        return FakeSerialControl::setInBufferCount(count);
    }
    int inBufferCount() override {
        pull();
        return FakeSerialControl::inBufferCount();
    }
    bool output(const QByteArray& data) override {
        if (attempts++ == failOutputAt) return false;
        if (!FakeSerialControl::output(data)) return false;
        const qint64 now = platform::services().clock->now().toMSecsSinceEpoch();
        writeTimes.append(now);
        if (radio)
            for (char c : data) send(filter(radio->receive(c, now)), now);
        return true;
    }
    bool input(QByteArray& received) override {
        pull();
        return FakeSerialControl::input(received);
    }

    radiomenu::RadioMenuModel* radio = nullptr;
    // Rewrites what the radio sends before it reaches the port.
    std::function<QByteArray(QByteArray)> filter = [](QByteArray b) { return b; };
    int failOutputAt = -1; // index of the one write (attempted) that fails
    // A slow or pausing radio.
    radiomenu::RadioLine line;
    int attempts = 0;
    QList<qint64> writeTimes; // clock time of each write
    qint64 delivered = 0;     // characters from the radio that reached the port

private:
    void send(const QByteArray& text, qint64 now) {
        line.put(text, now);
        const QByteArray arrived = line.take(now);
        incoming += arrived;
        delivered += arrived.size();
    }
    void pull() {
        if (!radio || !portOpen()) return;
        const qint64 now = platform::services().clock->now().toMSecsSinceEpoch();
        send(filter(radio->due(now)), now);
    }
};

class FakeHost : public hvn54::DialogueHost {
public:
    platform::SerialControl& serialPort() override { return realPort ? *realPort : port; }
    int portNumber() const override { return portNo; }
    bool singleChannel() const override {
        ++singleChannelReads;
        return single;
    }
    QString rowText(int row) const override { return rows.value(row - 1); }
    hvn54::AirbandCheck checkFrequency(const QString& text) override { return hvn54::checkAirbandFrequency(text); }
    void setRow(int row, const QString& text, bool wide) override {
        rows[row - 1] = text;
        bands[row - 1] = wide ? QStringLiteral("W") : QStringLiteral("N");
        rowWrites << row;
    }
    void selectRow(int row) override {
        selections << row;
        selected = row;
        if (onSelectRow) onSelectRow(row);
    }
    void endRowSelection() override {
        selected = 0;
        selections << 0;
    }
    void setLogText(const QString& text) override {
        log = text;
        logCharacters += text.size();
    }
    void appendLog(const QString& text) override {
        log += text;
        logCharacters += text.size();
    }
    void scrollLog(int selectionStart) override { scrolls << selectionStart; }
    void setStatusCaption(const QString& text) override {
        caption = text;
        if (captions.isEmpty() || captions.last() != text) {
            captions << text;
            captionTimes << now();
        }
    }
    void setStatusVisible(bool visible) override { statusVisible = visible; }
    void setStatusHighlight(bool on) override { highlight = on; }
    void setHeadingVisible(bool visible) override { headingVisible = visible; }
    void setEepromCountText(const QString& text) override { eepromText = text; }
    void enableTransferCommands(bool enable) override {
        commandsEnabled = enable;
        enables << enable;
        enableTimes << now();
    }
    void setTransferBusy(bool b) override { busy = b; }
    void showMessage(const QString& text) override {
        messages << text;
        messageTimes << now();
        if (onMessage) onMessage(); // the user reading the box
    }
    void transferEnded() override { ++ended; }

    static qint64 now() { return platform::services().clock->now().toMSecsSinceEpoch(); }

    FakePort port;
    platform::SerialControl* realPort = nullptr; // a real control in place of `port`
    int portNo = 3;
    bool single = false;
    mutable int singleChannelReads = 0;
    QStringList rows = QStringList(6, QStringLiteral("118.000"));
    QStringList bands = QStringList(6, QStringLiteral("W"));
    QList<int> rowWrites;
    QList<int> selections;
    int selected = 0;
    std::function<void(int)> onSelectRow; // the moment before a channel's digits go out
    QString log;
    qint64 logCharacters = 0; // all the characters given to the log
    QList<int> scrolls;
    QString caption;
    QStringList captions; // every caption shown, without repeats in a row
    QList<qint64> captionTimes;
    QList<qint64> enableTimes;
    QList<qint64> messageTimes;
    bool statusVisible = false;
    bool highlight = false;
    bool headingVisible = true;
    QString eepromText;
    bool commandsEnabled = true;
    QList<bool> enables;
    bool busy = false;
    QStringList messages;
    std::function<void()> onMessage;
    int ended = 0;
};

} // namespace hvn54test
