#pragma once
// The KLX-684 channel editor: the pattern editor with the KLX-684 profile.
// What sets it apart from the KLX-644 window lives in the profile (the VLO
// band, its line form and band rule, files and filters) and in the few hooks
// below: an upload lets its first line choose the band, the line builder
// takes no radio/file mode, and the window is a little larger with an icon of
// its own.

#include "editors/pattern/window/PatternEditor.h"

namespace klx684 {

class frmVRK684 : public pattern::PatternEditor {
    Q_OBJECT
public:
    explicit frmVRK684(pattern::EditorPartsFactory parts = editorParts(), QWidget* parent = nullptr);

    // The channel line of the current row: the same for the radio and for a
    // channel file (no exchange of first characters on any band).
    QByteArray MakeBuf() { return PatternEditor::MakeBuf(0); }

    // The pattern's side panel and in-place editor, with the keystroke rule
    // of the VLO band that reads the raster digit past a leading blank.
    static pattern::EditorPartsFactory editorParts();

protected:
    pattern::TransferStyle transferStyle() const override;
};

// The start-up switch's opener for "6": creates the window (deleted when it
// closes) and shows it modeless; while it is open, shows the same window again.
void openKlx684Editor();

} // namespace klx684
