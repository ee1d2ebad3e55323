#include "RegisterEditors.h"

#include "shell/EditorRegistry.h"
#include "editors/hvn54/VRK54A.h"
#include "editors/klx644/Klx644Editor.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/klx611/Klx611Editor.h"
#include "editors/klx684rnq/Klx684RnqEditor.h"
#include "editors/klx664/Klx664Editor.h"
#include "editors/klx661/Klx661Editor.h"
#include "editors/worv3844/Worv3844Editor.h"
#include "editors/mqb744/Mqb744Editor.h"

// One line per editor: shell::registerEditor("<value>", [] { <create the window,
// deleted on close, and show it modeless> });
void registerEditors() {
    shell::registerEditor("1", mqb744::openMqb744Editor);
    shell::registerEditor("2", klx644::openKlx644Editor);
    shell::registerEditor("3", klx664::openKlx664Editor);
    shell::registerEditor("4", hvn54::showEditor);
    shell::registerEditor("5", klx661::openKlx661Editor);
    shell::registerEditor("6", klx684::openKlx684Editor);
    shell::registerEditor("7", klx684rnq::openKlx684RnqEditor);
    shell::registerEditor("8", klx611::openKlx611Editor);
    shell::registerEditor("9", worv3844::openWorv3844Editor);
}
