#pragma once
// The opener of each model's editor: it creates the window (deleted when it
// closes) and shows it modeless, or shows the one already open.  Part of
// Chanmira's composition: it names every editor, so it sits above them.

#include "catalogue/ModelCatalogue.h"

namespace catalogue {

using Opener = void (*)();

Opener openerOf(Model model);

} // namespace catalogue
