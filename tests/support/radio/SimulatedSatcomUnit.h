#pragma once
// A simulated satellite unit on a real pseudo-terminal, for the satcom
// editor's transfers.  It records every byte it receives, answers each data
// frame of a download (after the "D" frame) with the answer chosen, and sends
// its scripted upload bytes when the "U" frame arrives.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

namespace testsupport {

class SimulatedSatcomUnit {
public:
    enum class Answer {
        Accept,  // C8 4F C9
        Refuse,  // C8 4E C9
        Silent,  // no answer at all
        Hold,    // the accepting answer, held until releaseAnswers()
    };

    SimulatedSatcomUnit();
    ~SimulatedSatcomUnit();
    SimulatedSatcomUnit(const SimulatedSatcomUnit&) = delete;
    SimulatedSatcomUnit& operator=(const SimulatedSatcomUnit&) = delete;

    bool isValid() const { return master_ >= 0; }
    QString devicePath() const { return devicePath_; }
    // Makes COM `port` reach this unit, through the settings store in force.
    void mapTo(int port) const;

    void setAnswer(Answer answer);
    // Sent when the "U" frame arrives.
    void setUploadBytes(const QByteArray& bytes);

    // Everything received so far, once the line has been quiet for a moment.
    QByteArray received();
    // Data frames of the current download answered (or held) so far.
    int framesSeen() const;
    void releaseAnswers();
    // Sends bytes to the PC at once.
    void send(const QByteArray& bytes);
    // True when nothing is in flight either way: a test clock may let time pass.
    bool idle() const;

private:
    void run();
    void handle(const QByteArray& bytes);
    void flush();
    void wake();
    int pending(int fd) const;

    int master_ = -1;
    int slave_ = -1;  // kept open so the line stays up while the PC's port is closed
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QString devicePath_;

    mutable std::mutex mutex_;
    Answer answer_ = Answer::Accept;
    QByteArray uploadBytes_;
    QByteArray received_;
    QByteArray frame_;
    bool downloading_ = false;
    int framesSeen_ = 0;
    int held_ = 0;
    QByteArray outgoing_;

    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testsupport
