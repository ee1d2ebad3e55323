#include "RegisterEditors.h"

#include "shell/EditorRegistry.h"
#include "editors/hvn54/VRK54A.h"

// One line per editor: shell::registerEditor("<value>", [] { <create the window,
// deleted on close, and show it modeless> });
void registerEditors() {
    shell::registerEditor("4", hvn54::showEditor);
}
