#pragma once
// Chanmira's start: the start-up switch that opens the recorded model's editor,
// and the start-up model picker `StartupPicker` shown while no model is recorded.

#include "shell/ModelPicker.h"

namespace shell {

// Reads radioTypeSetting: "0" returns false and touches no editor; the setting
// value of a model of the catalogue opens that value's editor (when it is
// registered); every other value opens nothing.  True whenever the value is not "0".
bool openStoredRadio();

// The start-up model picker.  Deleted when it closes.
class StartupPicker : public ModelPickerWindow {
public:
    StartupPicker();
    // The start-up sequence: fills the list while hidden, runs the start-up
    // switch and either closes unseen (a value other than "0" is stored) or
    // shows itself and waits for a choice.  True when the picker is shown.
    bool startUp();

protected:
    // Records the entry's value, opens its editor and closes the picker; a
    // value that cannot be recorded leaves the picker open.
    void chooseEntry(const ModelEntry& entry) override;
};

// The whole of Chanmira's start once the editors are registered: runs the
// start-up switch, and the picker's start-up when no model is recorded, and
// then the event loop while any window remains.  Returns the program's exit code.
int runChanmira();

} // namespace shell
