/*
 * Makes the simulated radio speak frames: the constructor installs answer() and more() as the
 * line's answerBytes and moreToSend, so both run on the line's thread with the line's mutex held
 * and take this object's mutex_ inside it. answer() cuts incoming bytes into frames ending at C9,
 * follows the download and upload frames and builds the reply; more() feeds an endless upload.
 * releaseAnswers() takes only mutex_ and sends after dropping it, so the lock order stays line,
 * then unit.
 */
#include "support/radio/SimulatedSatcomUnit.h"

namespace testsupport {

namespace {
const QByteArray kAccept = QByteArray::fromHex("C84FC9");
const QByteArray kRefuse = QByteArray::fromHex("C84EC9");
const QByteArray kDownload = QByteArray::fromHex("C844C9");
const QByteArray kUpload = QByteArray::fromHex("C855C9");
const QByteArray kEnd = QByteArray::fromHex("C84FC9");
} // namespace

SimulatedSatcomUnit::SimulatedSatcomUnit() {
    SimulatedRadio::Behaviour behaviour;
    behaviour.answerBytes = [this](const QByteArray& bytes) { return answer(bytes); };
    behaviour.moreToSend = [this] { return more(); };
    line_.setBehaviour(behaviour);
}

void SimulatedSatcomUnit::setAnswer(Answer answer) {
    std::lock_guard lock(mutex_);
    answer_ = answer;
}

void SimulatedSatcomUnit::setUploadBytes(const QByteArray& bytes) {
    std::lock_guard lock(mutex_);
    uploadBytes_ = bytes;
}

void SimulatedSatcomUnit::setEndlessFrame(const QByteArray& frame) {
    std::lock_guard lock(mutex_);
    endlessFrame_ = frame;
}

QByteArray SimulatedSatcomUnit::more() {
    std::lock_guard lock(mutex_);
    // Endless sending starts only with an upload frame while an endless frame is set; each call
    // hands over 64 copies.
    if (!sendingWithoutEnd_) return {};
    QByteArray frames;
    for (int i = 0; i < 64; ++i) frames += endlessFrame_;
    return frames;
}

QByteArray SimulatedSatcomUnit::answer(const QByteArray& bytes) {
    std::lock_guard lock(mutex_);
    QByteArray reply;
    for (const char c : bytes) {
        frame_ += c;
        if (c != '\xC9') continue;
        // frame_ keeps a partial frame across chunks; bytes before the first C8 are dropped.
        const QByteArray frame = frame_.mid(frame_.indexOf('\xC8'));
        frame_.clear();
        // A frame equal to the download, upload or end frame is taken as that command, never
        // counted as data.
        if (frame == kDownload) {
            downloading_ = true;
            framesSeen_ = 0;
        } else if (frame == kUpload) {
            reply += uploadBytes_;
            sendingWithoutEnd_ = !endlessFrame_.isEmpty();
        } else if (frame == kEnd) {
            downloading_ = false;
        } else if (downloading_) {
            ++framesSeen_;
            switch (answer_) {
            case Answer::Accept: reply += kAccept; break;
            case Answer::Refuse: reply += kRefuse; break;
            case Answer::Silent: break;
            case Answer::Hold: ++held_; break;
            }
        }
    }
    return reply;
}

int SimulatedSatcomUnit::framesSeen() const {
    std::lock_guard lock(mutex_);
    return framesSeen_;
}

void SimulatedSatcomUnit::releaseAnswers() {
    int held = 0;
    {
        // Not held while sending: the line's thread takes this lock under its own.
        std::lock_guard lock(mutex_);
        // The swap takes the count and zeroes it in one step under the lock.
        std::swap(held, held_);
    }
    QByteArray answers;
    for (int i = 0; i < held; ++i) answers += kAccept;
    if (!answers.isEmpty()) line_.send(answers);
}

} // namespace testsupport
