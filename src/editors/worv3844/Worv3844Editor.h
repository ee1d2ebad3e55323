#pragma once
// The WORV-3844 channel editor: the pattern editor with the WORV-3844 profile
// and one hook of its own, the toolbar's "satcom" button, the only way into
// the satcom editor.

#include "editors/pattern/window/PatternEditor.h"

#include <QPoint>

namespace worv3844 {

// What the "satcom" button needs of the satcom editor: show it modally for
// serial port `port`, placed from this window's outer top-left corner
// `worvTopLeft` (screen pixels), and return when it closes.
class SatcomDoor {
public:
    virtual ~SatcomDoor() = default;
    virtual void showSatcomEditor(int port, const QPoint& worvTopLeft) = 0;
};

// The satcom editor itself.
SatcomDoor& satcomEditorDoor();

// The editor whose "satcom" button opens `door` (which must outlive it).
pattern::EditorDefinition worv3844Definition(SatcomDoor& door);

// The editor with the satcom editor behind its door.
const pattern::EditorDefinition& worv3844Editor();

// The opener of the WORV-3844 editor, the one Chanmira's composition lists for the
// model (kModelEditors in apps/chanmira/ModelEditors.h).
void openWorv3844Editor();

} // namespace worv3844
