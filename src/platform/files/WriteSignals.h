#pragma once
// Writes that the system answers with a signal whose default action ends the
// program: a write past the file-size limit of the process (ulimit -f), and a
// write to a pipe nobody reads any more (a program started as "chanmira 2>&1
// | head", whose reader has ended, writing a Qt warning).  Caught, such a
// write fails instead (EFBIG, as a write to a full disk fails, or EPIPE),
// and the program goes on, to say so where it was its own write.
//
// The signals are caught, not ignored: an ignored signal stays ignored in
// the programs this one starts, a caught one is theirs to set again.  Each
// function is called once at the start of each program.

namespace platform {

// Catches the file-size signal with a handler that does nothing.
void catchFileSizeSignal();

// Catches the broken-pipe signal with a handler that does nothing.
void catchBrokenPipeSignal();

} // namespace platform
