#pragma once
// Tunsel, the launcher: hands over to Chanmira at once when a model is recorded,
// and otherwise lists the models; a click records the model and starts Chanmira.

#include "shell/ModelPicker.h"

namespace launcher {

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
