#pragma once
// Writes past the file-size limit of the process (ulimit -f).  Such a write
// raises a signal whose default action ends the program; caught, the write
// fails with EFBIG instead, as a write to a full disk fails, and the program
// goes on to say so.

namespace platform {

// Catches that signal with a handler that does nothing.  It is caught, not
// ignored: an ignored signal stays ignored in the programs this one starts,
// a caught one is theirs to set again.  Called once at the start of each
// program.
void catchFileSizeSignal();

} // namespace platform
