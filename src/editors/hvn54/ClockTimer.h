#pragma once
// The satcom editor's name for the platform's clock-driven timer, kept until
// that editor includes platform/ClockTimer.h itself.

#include "platform/ClockTimer.h"

namespace hvn54 {
using ClockTimer = platform::ClockTimer;
}
