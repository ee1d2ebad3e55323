#pragma once
// The airband dialogue's test fixture: a fake port wired to the simulated radio
// menu, a virtual clock, and the window replaced by a recording stand-in.

#include "DialogueFakes.h"
#include "editors/hvn54/dialogue/AirbandDialogue.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <functional>

namespace hvn54test::fixture {

using hvn54::AirbandDialogue;
using hvn54::DialogueStatus;
using hvn54::TransferKind;
using hvn54::TransferOutcome;
using hvn54test::FakeHost;
using radiomenu::Behaviour;
using radiomenu::RadioMenuModel;

inline const QString kDownloadDone = QStringLiteral("Download Completed. Power Radio OFF / ON.");
inline const QString kTimeout = QStringLiteral("Serial portTimeout Error");
inline const QString kCommError = QStringLiteral("Communication Error");
inline const QString kInvalidPort = QStringLiteral("Invalid COM Port");

// What a download sends: CR, "6", "Y", five digits per channel, "S", CR.
inline QByteArray downloadBytes(const QStringList& typed) {
    QByteArray bytes = QByteArrayLiteral("\r6Y");
    for (const QString& f : typed) bytes += f.mid(1, 2).toLatin1() + f.mid(4, 3).toLatin1();
    return bytes + QByteArrayLiteral("S\r");
}

class DialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.clock.processQtEvents = false;
        dialogue.setAutoPoll(false);
        host.port.radio = &radio;
        radio.memoryWriteMs = 4500;
    }

    qint64 now() { return fakes.clock.now().toMSecsSinceEpoch(); }

    // Polls every 10 ms of virtual time until the transfer has ended.
    void run(const std::function<void()>& eachPoll = {}, int stepMs = 10) {
        for (int guard = 0; dialogue.running() && guard < 200000; ++guard) {
            fakes.clock.tick(stepMs);
            dialogue.poll();
            if (eachPoll) eachPoll();
        }
        ASSERT_FALSE(dialogue.running());
    }

    // The time of the index-th byte written to the radio.
    qint64 writeTime(int index) const { return host.port.writeTimes.value(index); }

    void expectIdleAfterTransfer() {
        EXPECT_FALSE(host.port.portOpen());
        EXPECT_FALSE(host.busy);
        EXPECT_TRUE(host.commandsEnabled);
        EXPECT_FALSE(host.statusVisible);
        EXPECT_FALSE(dialogue.status().dotsRunning());
        EXPECT_FALSE(dialogue.status().eepromCountRunning());
        EXPECT_EQ(dialogue.transferKind(), TransferKind::None);
        EXPECT_EQ(host.ended, 1);
    }

    testsupport::ScopedFakeServices fakes;
    RadioMenuModel radio;
    FakeHost host;
    AirbandDialogue dialogue{host};
};

} // namespace hvn54test::fixture
