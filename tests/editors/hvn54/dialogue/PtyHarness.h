#pragma once
// Running the dialogue against the simulated radio menu on a pseudo-terminal
// in virtual time: the clock moves on only once the radio has read and
// answered everything the dialogue sent and its answer has reached the port.

#include "editors/hvn54/dialogue/AirbandDialogue.h"
#include "platform/serial/QtSerialControl.h"
#include "support/radiomenu/PtyRadioMenu.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <functional>

namespace hvn54test {

class PtyStepper {
public:
    PtyStepper(radiomenu::PtyRadioMenu& radio, platform::SerialControl& port, hvn54::AirbandDialogue& dialogue,
               radiomenu::VirtualClock& clock)
        : radio_(radio), port_(port), dialogue_(dialogue), clock_(clock) {}

    void settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while ((radio_.receivedCount() < dialogue_.charactersSent() || !radio_.idle()) &&
               std::chrono::steady_clock::now() < giveUp)
            QThread::usleep(50);
        if (radio_.sentCount() != answered_ && port_.portOpen()) {
            port_.waitForInput(20);
            answered_ = radio_.sentCount();
        }
    }

    // One step: poll, let the radio answer, move the clock to the next thing due.
    void step() {
        QCoreApplication::processEvents();
        dialogue_.poll();
        settle();
        const qint64 due = dialogue_.msUntilDue();
        clock_.advance(due <= 0 ? 1 : std::min<qint64>(due, 50));
    }

    // Steps until the transfer has ended; false when it never does.
    bool run(const std::function<void()>& eachStep = {}) {
        for (int guard = 0; dialogue_.running() && guard < 100000; ++guard) {
            step();
            if (eachStep) eachStep();
        }
        return !dialogue_.running();
    }

private:
    radiomenu::PtyRadioMenu& radio_;
    platform::SerialControl& port_;
    hvn54::AirbandDialogue& dialogue_;
    radiomenu::VirtualClock& clock_;
    qint64 answered_ = 0;
};

} // namespace hvn54test
