#include "FuzzProfiles.h"

#include "editors/klx611/Klx611Profile.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/klx661/Klx661Profile.h"
#include "editors/klx664/Klx664Profile.h"
#include "editors/klx684/Klx684Profile.h"
#include "editors/klx684rnq/Klx684RnqProfile.h"
#include "editors/mqb744/Mqb744Profile.h"
#include "editors/pattern/data/TestProfiles.h"
#include "editors/worv3844/Worv3844Profile.h"

namespace fuzzing {

namespace {

pattern::EditorProfile makeEngineProfile()
{
    using pattern::LineForm;
    pattern::EditorProfile p;
    p.recordsPerBand = 205;
    using patterntest::band;
    p.bands = {band("VHF", 202, 2, 138, 174, "157.0000"),
               band("UHF", 200, 0, 403, 512, "457.0000", 8, LineForm::Regular, true),
               band("VLO", 200, 0, 30, 50, "41.0000", 7, LineForm::VloLetterL),
               band("VLO2", 122, 2, 66, 88, " 71.0000", 7, LineForm::Vlo)};
    p.lineRules.guardLineKeepsScan = true;
    p.lineRules.dropVloLeadingCharacter = true;
    p.chooseBand = [](double mhz) { return mhz > 174 ? 1 : mhz > 88 ? 0 : mhz > 50 ? 3 : 2; };
    return p;
}

} // namespace

const pattern::EditorProfile& engineProfile()
{
    static const pattern::EditorProfile profile = makeEngineProfile();
    return profile;
}

const std::vector<FuzzProfile>& fuzzProfiles()
{
    static const std::vector<FuzzProfile> profiles = {
        {"engine", &engineProfile()},
        {"klx644", &klx644::klx644Profile()},
        {"klx684", &klx684::klx684Profile()},
        {"klx684rnq", &klx684rnq::klx684RnqProfile()},
        {"klx611", &klx611::klx611Profile()},
        {"klx664", &klx664::klx664Profile()},
        {"klx661", &klx661::klx661Profile()},
        {"worv3844", &worv3844::worv3844Profile()},
        {"mqb744", &mqb744::mqb744Profile()},
    };
    return profiles;
}

const pattern::EditorProfile& fuzzProfile(unsigned selector)
{
    const auto& profiles = fuzzProfiles();
    return *profiles[selector % profiles.size()].profile;
}

} // namespace fuzzing
