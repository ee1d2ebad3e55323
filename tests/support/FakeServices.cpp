/*
 * Each fake-clock pump advances virtual time before its hook and Qt's events run; the scoped fakes
 * replace the global services until destruction restores the saved ones.
 */
#include "FakeServices.h"

#include <QCoreApplication>

namespace testsupport {

void FakeClock::pumpEvents() {
    ++pumps;
    elapsedMs += msPerPump;
    if (onPump) onPump();
    if (processQtEvents) QCoreApplication::processEvents();
}

ScopedFakeServices::ScopedFakeServices() : saved_(platform::services()) {
    // The installed table points into this object, so it must not outlive it.
    platform::services() = platform::Services{&messages, &fileDialogs, &printer, &settings, &shell, &clock, &sound};
}

ScopedFakeServices::~ScopedFakeServices() { platform::services() = saved_; }

} // namespace testsupport
