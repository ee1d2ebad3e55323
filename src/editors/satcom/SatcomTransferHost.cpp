/*
 * Holds the editor still around each transfer, and clears any warning whose time has run out each
 * time the transfer pumps events.
 */
#include "editors/satcom/SatcomTransferHost.h"

namespace satcom {

void SatcomTransferHost::pumpEvents() {
    SatcomHost::pumpEvents();
    warning_.poll();
}

void SatcomTransferHost::run(void (*transfer)(platform::SerialControl&, SatcomHost&, int)) {
    running_ = true;
    rows_.setMessageReadOnly(true);
    transfer(port_, *this, portNumber_);
    rows_.setMessageReadOnly(false);
    running_ = false;
}

} // namespace satcom
