#pragma once
// Why the editor refuses to close: a transfer with the radio is running, or
// the About panel shows.  Each reason has its own owner, so that the panel's
// end never releases a transfer that is still running.

namespace hvn54 {

class AirbandBusy {
public:
    bool any() const { return transferRunning_ || aboutShowing_; }

    bool transferRunning() const { return transferRunning_; }
    void setTransferRunning(bool on) { transferRunning_ = on; }

    bool aboutShowing() const { return aboutShowing_; }
    void setAboutShowing(bool on) { aboutShowing_ = on; }

private:
    bool transferRunning_ = false;
    bool aboutShowing_ = false;
};

} // namespace hvn54
