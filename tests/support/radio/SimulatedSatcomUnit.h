#pragma once
// A simulated satellite unit for the satcom editor's transfers: the simulated
// radio's pseudo-terminal speaking frames.  It records every byte it receives,
// answers each data frame of a download (after the "D" frame) as chosen, and
// sends its scripted upload bytes when the "U" frame arrives.

#include "support/radio/SimulatedRadio.h"

#include <QByteArray>
#include <QString>

#include <mutex>

namespace testsupport {

class SimulatedSatcomUnit {
public:
    enum class Answer {
        Accept, // C8 4F C9
        Refuse, // C8 4E C9
        Silent, // no answer at all
        Hold,   // the accepting answer, held until releaseAnswers()
    };

    SimulatedSatcomUnit();

    bool isValid() const { return line_.isValid(); }
    QString devicePath() const { return line_.devicePath(); }
    // Makes COM `port` reach this unit, through the settings store in force.
    void mapTo(int port) const { line_.mapTo(port); }

    void setAnswer(Answer answer);
    // Sent when the "U" frame arrives.
    void setUploadBytes(const QByteArray& bytes);
    // After the upload bytes, `frame` again and again for as long as the line
    // takes it: a unit that never ends its upload.
    void setEndlessFrame(const QByteArray& frame);

    // Everything received so far, once the line has been quiet for a moment.
    QByteArray received() { return line_.received(); }
    // Data frames of the current download answered (or held) so far.
    int framesSeen() const;
    void releaseAnswers();
    // Sends bytes to the PC at once.
    void send(const QByteArray& bytes) { line_.send(bytes); }
    // True when nothing is in flight either way: a test clock may let time pass.
    bool idle() const { return line_.idle(); }
    // Drops the line: the PC's side fails from now on.
    void hangUp() { line_.hangUp(); }

private:
    // Run on the line's thread: for every chunk received, and when all is sent.
    QByteArray answer(const QByteArray& bytes);
    QByteArray more();

    mutable std::mutex mutex_;
    Answer answer_ = Answer::Accept;
    QByteArray uploadBytes_;
    QByteArray endlessFrame_;
    bool sendingWithoutEnd_ = false;
    QByteArray frame_;
    bool downloading_ = false;
    int framesSeen_ = 0;
    int held_ = 0;
    SimulatedRadio line_; // last: its thread stops before the members above go
};

} // namespace testsupport
