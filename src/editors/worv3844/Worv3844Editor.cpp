#include "editors/worv3844/Worv3844Editor.h"

#include "editors/satcom/SatcomEditor.h"
#include "editors/worv3844/Worv3844Profile.h"

namespace worv3844 {

namespace {

class RealSatcomDoor : public SatcomDoor {
public:
    void showSatcomEditor(int port, const QPoint& worvTopLeft) override { satcom::showSatcomEditor(port, worvTopLeft); }
};

} // namespace

SatcomDoor& satcomEditorDoor() {
    static RealSatcomDoor door;
    return door;
}

pattern::EditorDefinition worv3844Definition(SatcomDoor& door) {
    pattern::EditorDefinition editor{&worv3844Profile(), {}};
    // The engine runs an editor's own buttons only while no transfer waits and
    // after the focused box's Validate passed.  Only the port number and the
    // window's place go through the door; nothing comes back.
    editor.hooks.toolbarCommand = [&door](pattern::PatternEditor& window, const QString& key) {
        if (key == QLatin1String("satcom"))
            door.showSatcomEditor(window.transfer().comPortMenu().portNumber(), window.frameGeometry().topLeft());
    };
    return editor;
}

const pattern::EditorDefinition& worv3844Editor() {
    static const pattern::EditorDefinition editor = worv3844Definition(satcomEditorDoor());
    return editor;
}

void openWorv3844Editor() { pattern::showEditorWindow(worv3844Editor()); }

} // namespace worv3844
