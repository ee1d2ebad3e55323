#pragma once
// The MQB-744 channel editor: the pattern editor with the MQB-744 profile and
// the hooks by which the two VHF models share their band: the option chosen
// last of VHF and VHF2 decides which of them a channel line between 88 and
// 174 MHz goes to.

#include "editors/pattern/window/PatternEditor.h"

namespace mqb744 {

const pattern::EditorDefinition& mqb744Editor();

// True while lines of the shared VHF band go to the KLX-780 (VHF chosen last),
// false while they go to the KLX-780B (VHF2).
bool vhfToModel0(const pattern::PatternEditor& editor);
void setVhfToModel0(pattern::PatternEditor& editor, bool toModel0);

// The opener of the MQB-744 editor, the one Chanmira's composition lists for the
// model (kModelEditors in apps/chanmira/ModelEditors.h).
void openMqb744Editor();

} // namespace mqb744
