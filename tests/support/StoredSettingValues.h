#pragma once
// Each model with the value of the model setting that users' settings files
// hold for it, and whether its editor is built from a profile (a pattern
// editor) or is one of its own design.  Written out on purpose rather than
// read from the catalogue: a changed value shows, and a new model is added
// here by hand.

#include "catalogue/ModelCatalogue.h"

namespace testsupport {

struct StoredModel {
    catalogue::Model model;
    const char* settingValue; // as users' settings files hold it
    bool hasProfile;
};

inline constexpr StoredModel kStoredModels[] = {
    {catalogue::Model::Mqb744, "1", true},    {catalogue::Model::Klx644, "2", true},
    {catalogue::Model::Klx664, "3", true},    {catalogue::Model::Hvn54, "4", false},
    {catalogue::Model::Klx661, "5", true},    {catalogue::Model::Klx684, "6", true},
    {catalogue::Model::Klx684Rnq, "7", true}, {catalogue::Model::Klx611, "8", true},
    {catalogue::Model::Worv3844, "9", true},
};

} // namespace testsupport
