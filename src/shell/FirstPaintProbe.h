#pragma once
// A measuring aid for scripts/bench: with CHANMIRA_FIRST_PAINT_PROBE set in the
// environment, the program writes "first paint <width>x<height>" (the painted
// window's size) to its standard output and ends at once when the first window
// it showed has been painted, so that the time from process start to the first
// paint can be taken from outside.
// Without the variable nothing changes.  It links Qt Widgets only, so that the
// bare window it is set against loads nothing more than Qt.

namespace shell {

inline constexpr const char* kFirstPaintProbeVariable = "CHANMIRA_FIRST_PAINT_PROBE";

// Call once the QApplication exists.
void armFirstPaintProbe();

} // namespace shell
