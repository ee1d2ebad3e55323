#pragma once
// Test doubles for the airband dialogue: a window stand-in that records what
// the dialogue does to it, and an in-memory serial port that can be wired to
// the simulated radio menu (answers arrive in the port at once, timed by the
// clock of platform::services()).

#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/dialogue/DialogueHost.h"
#include "platform/Services.h"
#include "support/radiomenu/RadioMenu.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace hvn54test {

class FakePort : public platform::SerialControl {
public:
    bool setCommPort(int port) override {
        if (open_ || port < 1 || port > 22) return false;
        port_ = port;
        return true;
    }
    int commPort() const override { return port_; }
    bool setSettings(const QString& s) override { settings_ = s; return true; }
    QString settings() const override { return settings_; }
    bool setPortOpen(bool open) override {
        if (!open) {
            if (open_) ++closes;
            open_ = false;
            return true;
        }
        if (open_ || failOpen) return false;
        open_ = true;
        ++opens;
        return true;
    }
    bool portOpen() const override { return open_; }
    bool setInBufferCount(int count) override {
        if (!open_ || count != 0 || failDiscard) return false;
        pull();
        incoming.clear();
        return true;
    }
    int inBufferCount() override { pull(); return open_ ? int(incoming.size()) : 0; }
    bool output(const QByteArray& data) override {
        if (!open_) return false;
        const qint64 now = platform::services().clock->now().toMSecsSinceEpoch();
        if (attempts++ == failOutputAt) return false;
        writes.append({data, now});
        if (radio) {
            for (char c : data) incoming += filter(radio->receive(c, now));
        }
        return true;
    }
    bool input(QByteArray& received) override {
        received.clear();
        if (!open_ || failInput) return false;
        pull();
        received = incoming;
        incoming.clear();
        return true;
    }
    void waitForInput(int) override {}

    struct Write {
        QByteArray data;
        qint64 atMs;
    };
    QByteArray written() const {
        QByteArray all;
        for (const Write& w : writes) all += w.data;
        return all;
    }

    radiomenu::RadioMenuModel* radio = nullptr;
    // Rewrites what the radio sends before it reaches the port.
    std::function<QByteArray(QByteArray)> filter = [](QByteArray b) { return b; };
    bool failOpen = false;
    bool failDiscard = false;
    bool failInput = false;
    int failOutputAt = -1;  // index of the write (attempted) that fails
    int attempts = 0;
    QByteArray incoming;
    QList<Write> writes;
    int opens = 0;
    int closes = 0;

private:
    void pull() {
        if (radio && open_)
            incoming += filter(radio->due(platform::services().clock->now().toMSecsSinceEpoch()));
    }
    int port_ = 1;
    bool open_ = false;
    QString settings_ = QStringLiteral("9600,N,8,1");
};

class FakeHost : public hvn54::DialogueHost {
public:
    platform::SerialControl& serialPort() override { return realPort ? *realPort : port; }
    int portNumber() const override { return portNo; }
    bool singleChannel() const override { ++singleChannelReads; return single; }
    QString rowText(int row) const override { return rows.value(row - 1); }
    bool checkFrequency(const QString& text, bool& wide) override {
        return hvn54::CheckAirbandFrequency(text, wide);
    }
    void setRow(int row, const QString& text, bool wide) override {
        rows[row - 1] = text;
        bands[row - 1] = wide ? QStringLiteral("W") : QStringLiteral("N");
        rowWrites << row;
    }
    void selectRow(int row) override { selections << row; selected = row; }
    void endRowSelection() override { selected = 0; selections << 0; }
    QString logText() const override { return log; }
    void setLogText(const QString& text) override { log = text; }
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
    }
    void transferEnded() override { ++ended; }

    static qint64 now() { return platform::services().clock->now().toMSecsSinceEpoch(); }

    FakePort port;
    platform::SerialControl* realPort = nullptr;  // a real control in place of `port`
    int portNo = 3;
    bool single = false;
    mutable int singleChannelReads = 0;
    QStringList rows = QStringList(6, QStringLiteral("118.000"));
    QStringList bands = QStringList(6, QStringLiteral("W"));
    QList<int> rowWrites;
    QList<int> selections;
    int selected = 0;
    QString log;
    QList<int> scrolls;
    QString caption;
    QStringList captions;  // every caption shown, without repeats in a row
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
    int ended = 0;
};

} // namespace hvn54test
