#pragma once
// The satcom editor as the window tests use it: on a fake serial control
// that lets it open COM2 only, its port set to COM2, shown and made the
// active window (the caller waits for it to be active).

#include "editors/satcom/SatcomEditor.h"
#include "support/radio/FakeSerialControl.h"

#include <memory>

namespace testsupport {

inline std::unique_ptr<satcom::SatcomEditor> shownSatcomEditor() {
    auto comm = std::make_unique<FakeSerialControl>();
    comm->openablePorts = {2};
    auto window = std::make_unique<satcom::SatcomEditor>(std::move(comm));
    window->transfers().setPortNumber(2);
    window->show();
    window->activateWindow();
    return window;
}

} // namespace testsupport
