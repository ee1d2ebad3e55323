#pragma once
// The pattern editor profile of each model of the catalogue (no widgets).
// Part of Chanmira's composition: it names every editor's profile, so it sits
// above the editors; the fuzz targets and the tests link it too.

#include "catalogue/ModelCatalogue.h"
#include "editors/pattern/data/EditorProfile.h"

namespace chanmira {

// The model's profile; nullptr for an editor of its own design (the HVN-54).
const pattern::EditorProfile* profileOf(catalogue::Model model);

} // namespace chanmira
