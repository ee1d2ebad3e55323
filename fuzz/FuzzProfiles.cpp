/*
 * Builds the list of profiles the fuzz targets choose from: the hand-made engine profile at place
 * 0, then each catalogue model's profile in Model order, leaving out models that have none. Each
 * is made on first call into a function-local static and kept for the process.
 */
#include "FuzzProfiles.h"

#include "ModelProfiles.h"
#include "editors/pattern/data/TestProfiles.h"

namespace fuzzing {

namespace {

pattern::EditorProfile makeEngineProfile() {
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
    // Band index from frequency: 157 MHz gives 0 (VHF), 457 gives 1 (UHF), 71 gives 3 (VLO2) and
    // 41 gives 2; exactly 174 stays VHF and exactly 88 goes to VLO2.
    p.chooseBand = [](double mhz, const std::any&) { return mhz > 174 ? 1 : mhz > 88 ? 0 : mhz > 50 ? 3 : 2; };
    return p;
}

} // namespace

const pattern::EditorProfile& engineProfile() {
    static const pattern::EditorProfile profile = makeEngineProfile();
    return profile;
}

const std::vector<FuzzProfile>& fuzzProfiles() {
    static const std::vector<FuzzProfile> profiles = [] {
        std::vector<FuzzProfile> list = {{"engine", &engineProfile()}};
        // In the order of the catalogue's models, which only ever grows at its end.
        for (int m = 0; m < int(catalogue::kModelCount); ++m) {
            const auto model = catalogue::Model(m);
            if (const pattern::EditorProfile* profile = chanmira::profileOf(model))
                list.push_back({catalogue::infoOf(model).key, profile});
        }
        return list;
    }();
    return profiles;
}

const pattern::EditorProfile& fuzzProfile(unsigned selector) {
    const auto& profiles = fuzzProfiles();
    // Any selector is valid: 7 with five entries picks place 2.
    return *profiles[selector % profiles.size()].profile;
}

} // namespace fuzzing
