#pragma once
// Chanmira's editors, each under the radioTypeSetting value that opens it.  An
// opener creates its editor window (deleted when it closes) and shows it
// modeless, returning at once; a second call while the window is open shows
// the same window again.

#include <QString>

#include <functional>

namespace shell {

using EditorOpener = std::function<void()>;

// Registers (or replaces) the editor opened for `value` (a model's setting value).
void registerEditor(const QString& value, EditorOpener open);
bool hasEditor(const QString& value);
// Opens the editor registered for exactly `value`; false when there is none.
bool openEditor(const QString& value);
// Forgets every registered editor (tests).
void clearEditors();

} // namespace shell
