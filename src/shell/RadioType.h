#pragma once
// The one per-user setting that names the radio model last chosen.  Chanmira
// reads it at start to open that model's editor; the pickers and the editors'
// Select Radio items write it.  Every read and write goes straight to the
// settings store: no copy is kept.

#include <QString>

namespace shell {

// Where the setting lives in the per-user settings store.
inline constexpr const char* kSettingsApplication = "vrk_mqb_global2";
inline constexpr const char* kRadioTypeSection = "radiotype";
inline constexpr const char* kRadioTypeKey = "radio";
// "0": no model recorded yet.
inline constexpr const char* kNoRadioStored = "0";

// The stored value, "0" when nothing is stored.
QString radioTypeSetting();
// Stores `value`.  When the store refuses it (another program holds the
// settings lock, the file is too large or cannot be written), one message
// naming the settings file and the cause says so and the result is false: the
// chooser then stays as it was, since with the old value kept the launcher
// would bring back the model the user left.
bool saveRadioTypeSetting(const QString& value);
// Starts Tunsel from the program folder by its full path; the result is not
// examined and nothing is reported when it cannot start.
void startLauncher();

} // namespace shell
