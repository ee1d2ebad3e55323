#include "RegisterEditors.h"

#include "shell/EditorRegistry.h"

// One line per editor: shell::registerEditor("<value>", [] { <create the window,
// deleted on close, and show it modeless> });
void registerEditors() {
}
