#pragma once
// The Qt implementations of the platform services, with widgets and the
// printer.  main() installs them with `platform::services() = qtServices();`.

#include "platform/Services.h"

namespace platform {

// The Qt implementations, for main() and for code (and tests) that want them back.
Services qtServices();

} // namespace platform
