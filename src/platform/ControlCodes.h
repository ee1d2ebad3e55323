#pragma once
// The control codes: the codes below 32 and DEL (127).  The radios, the
// satellite unit and the files read them as commands or ends of lines, and
// a text box shows them as nothing, so no typed text and no field carries
// one unless a rule says so.  Without Qt, for the formats as for the boxes.

namespace platform {

// For a byte, pass it as unsigned char; for a QChar, its unicode().
constexpr bool isControlCode(char32_t code) { return code < 0x20 || code == 0x7F; }

} // namespace platform
