#pragma once
// A radio that answers late: its answer reaches the port in the very poll in
// which the transfer's time limit passes (virtual clock).  Links
// chanmira_simradio.

#include "support/FakeServices.h"
#include "support/radio/RadioText.h"
#include "support/radio/SimulatedRadio.h"

#include <functional>
#include <memory>

namespace testsupport {

// Time passes only once `waitBegun` holds; in the poll in which five whole
// seconds have passed since, `answer` runs and its bytes reach the port before
// that poll reads it.
inline void answerInThePollThatPassesTheLimit(FakeClock& clock, SimulatedRadio& radio, std::function<bool()> waitBegun,
                                              std::function<void()> answer) {
    constexpr qint64 kAnswered = -2;
    auto started = std::make_shared<qint64>(-1);
    clock.onPump = [&clock, &radio, started, waitBegun, answer] {
        if (*started == -1) {
            if (!waitBegun()) return;
            *started = clock.nowSeconds();
        }
        clock.tick(100);
        if (*started == kAnswered || clock.nowSeconds() - *started <= 5) return;
        *started = kAnswered;
        answer();
        waitUntilReadable(radio);
    };
}

// For an upload: true once the PC has taken every line `radio` sent (`lines`
// of them) and waits for the next.  The PC holds an upload's lines until
// they end and takes one a poll, so once the line is quiet that many polls
// (and a few for the banner) are enough.
inline std::function<bool()> uploadedLinesTaken(const SimulatedRadio& radio, int lines) {
    auto quietPolls = std::make_shared<int>(0);
    return [&radio, lines, quietPolls] { return radio.idle() && ++*quietPolls > lines + 4; };
}

// A download whose one line is answered by ENQ only when the limit passes.
inline void enqInThePollThatPassesTheLimit(FakeClock& clock, SimulatedRadio& radio) {
    radio.setBehaviour(SimulatedRadio::Behaviour().holding());
    answerInThePollThatPassesTheLimit(
        clock, radio, [&radio] { return radio.heldAnswers() > 0; }, [&radio] { radio.releaseAnswers(); });
}

} // namespace testsupport
