/*
 * Maps a catalogue model to the plain function that opens its editor, by a switch with one case
 * for each enumerator.
 */
#include "ModelOpeners.h"

#include "editors/hvn54/AirbandEditor.h"
#include "editors/klx611/Klx611Editor.h"
#include "editors/klx644/Klx644Editor.h"
#include "editors/klx661/Klx661Editor.h"
#include "editors/klx664/Klx664Editor.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/klx684rnq/Klx684RnqEditor.h"
#include "editors/mqb744/Mqb744Editor.h"
#include "editors/worv3844/Worv3844Editor.h"

namespace catalogue {

// No default: the compiler names a model left out.
Opener openerOf(Model model) {
    switch (model) {
    case Model::Klx644: return klx644::openKlx644Editor;
    case Model::Klx684: return klx684::openKlx684Editor;
    case Model::Klx684Rnq: return klx684rnq::openKlx684RnqEditor;
    case Model::Klx611: return klx611::openKlx611Editor;
    case Model::Klx664: return klx664::openKlx664Editor;
    case Model::Klx661: return klx661::openKlx661Editor;
    case Model::Worv3844: return worv3844::openWorv3844Editor;
    case Model::Mqb744: return mqb744::openMqb744Editor;
    case Model::Hvn54: return hvn54::showEditor;
    }
    // Reached only by a value that names no enumerator, such as an integer cast to Model; the
    // caller then gets nullptr and must not call it.
    return nullptr;
}

} // namespace catalogue
