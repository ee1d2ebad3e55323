#include "ModelProfiles.h"

#include "editors/klx611/Klx611Profile.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/klx661/Klx661Profile.h"
#include "editors/klx664/Klx664Profile.h"
#include "editors/klx684/Klx684Profile.h"
#include "editors/klx684rnq/Klx684RnqProfile.h"
#include "editors/mqb744/Mqb744Profile.h"
#include "editors/worv3844/Worv3844Profile.h"

namespace catalogue {

// No default: the compiler names a model left out.
const pattern::EditorProfile* profileOf(Model model) {
    switch (model) {
    case Model::Klx644: return &klx644::klx644Profile();
    case Model::Klx684: return &klx684::klx684Profile();
    case Model::Klx684Rnq: return &klx684rnq::klx684RnqProfile();
    case Model::Klx611: return &klx611::klx611Profile();
    case Model::Klx664: return &klx664::klx664Profile();
    case Model::Klx661: return &klx661::klx661Profile();
    case Model::Worv3844: return &worv3844::worv3844Profile();
    case Model::Mqb744: return &mqb744::mqb744Profile();
    case Model::Hvn54: return nullptr;
    }
    return nullptr;
}

} // namespace catalogue
