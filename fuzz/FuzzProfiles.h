#pragma once
// The pattern-editor profiles every pattern fuzz target reads with: the engine
// profile and the profile of every model of the catalogue that has one, so a
// model added to the catalogue is fuzzed by every pattern target from then on.
// Inputs pick a profile by its place in the list, so places never change.

#include "editors/pattern/data/EditorProfile.h"

#include <vector>

namespace fuzzing {

struct FuzzProfile {
    const char* name;
    const pattern::EditorProfile* profile;
};

// The engine profile, then every editor's profile.
const std::vector<FuzzProfile>& fuzzProfiles();

// The profile at `selector` modulo the list's length (a fuzz input's byte picks it).
const pattern::EditorProfile& fuzzProfile(unsigned selector);

// A profile of no editor that uses every line rule of the engine at once: a
// regular band with guard rows that keep their scan field, a band whose lines
// exchange the frequencies' first characters, a VLO band with the "L" form and
// one with its leading character dropped, and a band choice over all four.
const pattern::EditorProfile& engineProfile();

} // namespace fuzzing
