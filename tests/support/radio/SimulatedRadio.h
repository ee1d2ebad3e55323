#pragma once
// A simulated radio on a real pseudo-terminal: the editors' serial code opens
// the terminal's device like any serial port, while the radio sits on the
// other side in a thread of its own.  It records everything it receives,
// answers downloaded lines with ENQ (or stays silent, or holds its answers
// until released), and sends a scripted upload when "ul" CR arrives.

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace testsupport {

class SimulatedRadio {
public:
    struct Behaviour {
        // Answer every line (text ended by CR) after "dl" CR with ENQ.
        bool answerWithEnq = true;
        // Answer only this many lines, then fall silent (-1: no limit).
        int answerLimit = -1;
        // Hold answers until releaseAnswers() (an answer that comes late).
        bool holdAnswers = false;
        // Sent together with each ENQ (a chattering radio).
        QByteArray chatterWithEnq;
        // Sent as soon as "ul" CR arrives; silence afterwards.
        QByteArray uploadText;
        // A device that speaks another protocol: when set, it sees every chunk
        // received (on the radio's thread) in place of the line rules above,
        // and what it returns is sent at once.
        std::function<QByteArray(const QByteArray&)> answerBytes;
        // Asked for more whenever everything queued has gone out, as long as
        // the line takes bytes (a device that talks without end); nothing
        // more when it gives nothing.  Runs on the radio's thread.
        std::function<QByteArray()> moreToSend;

        Behaviour& silent() {
            answerWithEnq = false;
            return *this;
        }
        Behaviour& holding() {
            holdAnswers = true;
            return *this;
        }
        Behaviour& chattering(const QByteArray& text) {
            chatterWithEnq = text;
            return *this;
        }
        Behaviour& uploading(const QByteArray& text) {
            uploadText = text;
            return *this;
        }
    };

    SimulatedRadio();
    ~SimulatedRadio();
    SimulatedRadio(const SimulatedRadio&) = delete;
    SimulatedRadio& operator=(const SimulatedRadio&) = delete;

    // False when no pseudo-terminal could be made.
    bool isValid() const { return master_ >= 0; }
    // The device the PC opens.
    QString devicePath() const { return devicePath_; }
    // Makes COM `port` reach this radio, through the settings store in force.
    void mapTo(int port) const;
    // Makes COM `port` reach a device that does not exist.
    static void mapToNothing(int port);
    // Makes COM `port` reach this radio and every other port 1 to 22 reach nothing.
    void mapAsOnlyPort(int port) const;

    void setBehaviour(const Behaviour& behaviour);

    // Everything received so far, once the line has been quiet for a moment.
    QByteArray received();
    // The received text cut at each CR (the texts between CRs).
    QList<QByteArray> receivedLines();
    // Lines answered (or held) so far during a download.
    int linesSeen() const;

    // Sends bytes to the PC at once.
    void send(const QByteArray& bytes);
    // Sends the held answers.
    void releaseAnswers();
    int heldAnswers() const;

    // True when the radio has read everything the PC wrote, sent everything it
    // meant to, and the PC has read it: the moment a test clock may let time pass.
    bool idle() const;

    // Hangs up: the PC's side of the line fails from now on.
    void hangUp();

private:
    void run();
    void handle(const QByteArray& bytes);
    void queue(const QByteArray& bytes);
    void flushOutgoing();
    void wake();
    int unreadFromPc() const;

    int master_ = -1;
    int slave_ = -1; // kept open so the line stays up while the PC's port is closed
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QString devicePath_;

    mutable std::mutex mutex_;
    Behaviour behaviour_;
    QByteArray received_;
    QByteArray currentLine_;
    enum class Mode { Idle, Download, Upload } mode_ = Mode::Idle;
    int linesSeen_ = 0;
    int held_ = 0;
    QByteArray outgoing_;

    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testsupport
