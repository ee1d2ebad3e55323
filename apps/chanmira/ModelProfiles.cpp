#include "ModelProfiles.h"

#include "editors/klx611/Klx611Profile.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/klx661/Klx661Profile.h"
#include "editors/klx664/Klx664Profile.h"
#include "editors/klx684/Klx684Profile.h"
#include "editors/klx684rnq/Klx684RnqProfile.h"
#include "editors/mqb744/Mqb744Profile.h"
#include "editors/worv3844/Worv3844Profile.h"

namespace chanmira {

using catalogue::Model;

namespace {

struct ModelProfile {
    Model model;
    const pattern::EditorProfile& (*profile)(); // nullptr: an editor of its own design (the HVN-54)
};

// In the order of Model.  One entry a line, so that a model is a line of its own.
// clang-format off
constexpr ModelProfile kModelProfiles[] = {
    {Model::Klx644, klx644::klx644Profile},
    {Model::Klx684, klx684::klx684Profile},
    {Model::Klx684Rnq, klx684rnq::klx684RnqProfile},
    {Model::Klx611, klx611::klx611Profile},
    {Model::Klx664, klx664::klx664Profile},
    {Model::Klx661, klx661::klx661Profile},
    {Model::Worv3844, worv3844::worv3844Profile},
    {Model::Mqb744, mqb744::mqb744Profile},
    {Model::Hvn54, nullptr},
};
// clang-format on
static_assert(catalogue::namesEveryModelOnce(kModelProfiles),
              "kModelProfiles leaves out a model of the catalogue or names one twice");

} // namespace

const pattern::EditorProfile* profileOf(Model model) {
    for (const ModelProfile& entry : kModelProfiles)
        if (entry.model == model) return entry.profile ? &entry.profile() : nullptr;
    return nullptr;
}

} // namespace chanmira
