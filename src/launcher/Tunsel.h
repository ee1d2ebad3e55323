#pragma once
// Tunsel, the launcher: hands over to Chanmira at once when a model is recorded,
// and otherwise lists the models; a click records the model and starts Chanmira.

#include "shell/ModelPicker.h"

namespace launcher {

// Where Tunsel's parts lie.  The list (ListView1) lies inside the navy frame
// (Shape1), and the frame inside the window.
inline constexpr shell::PickerLayout kTunselLayout{
    QRect(4590, 2595, 2145, 3195), // window
    QRect(60, 60, 2025, 3075),     // Shape1
    QRect(120, 240, 1575, 195),    // Label1
    QRect(1920, 120, 135, 195),    // Label2, the "X"
    QRect(120, 420, 1575, 2655),   // ListView1
};
static_assert(shell::listLiesInsideFrameAndWindow(kTunselLayout), "Tunsel's list passes its frame or window");

// True when radioTypeSetting holds anything but exactly "0" (a value Chanmira
// does not know counts too).
bool isRadioStored();
// Starts Chanmira by its full path in Tunsel's own program folder; the result
// is not examined.
void startChanmira();

// The launcher window `Tunsel`.  Deleted when it closes, which ends the program.
class Tunsel : public shell::ModelPickerWindow {
public:
    Tunsel();
    // The start sequence: the list is filled while hidden; with a model recorded
    // Chanmira is started and the window closes unseen, else it shows itself.
    // True when the window is shown.
    bool startUp();

protected:
    // Records the entry's value, starts Chanmira and closes; a value that
    // cannot be recorded leaves the list open.
    void chooseEntry(const shell::ModelEntry& entry) override;
};

// The whole of Tunsel's run: the start sequence, then the event loop while its
// window is shown.  Returns the program's exit code.
int runTunsel();

} // namespace launcher
