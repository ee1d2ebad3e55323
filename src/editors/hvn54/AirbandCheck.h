#pragma once
// What the airband check says of a frequency text: whether it passes and, when
// it does, whether it names a 25 kHz channel ("W") or an 8.33 kHz one ("N").

namespace hvn54 {

struct AirbandCheck {
    bool passes = false;
    bool wide = false; // false whenever the text fails

    explicit operator bool() const { return passes; }
};

} // namespace hvn54
