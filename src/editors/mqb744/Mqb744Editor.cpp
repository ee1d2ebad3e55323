#include "editors/mqb744/Mqb744Editor.h"

#include "editors/mqb744/Mqb744Profile.h"

namespace mqb744 {

namespace {

constexpr int kLinesOfTheLongerVhfModel = 120;

void modelSwitched(pattern::PatternEditor& editor, int model) {
    if (model == kKlx780)
        setVhfToModel0(editor, true);
    else if (model == kKlx780B)
        setVhfToModel0(editor, false);
}

// A file of fewer than 120 lines is taken for the KLX-780's 102, a longer one
// for the KLX-780B's 122.  A shorter file that names rows the KLX-780 lacks
// still goes into the KLX-780B, which has them (pattern::bandOfLines).
void fileAboutToBeRead(pattern::PatternEditor& editor, const QList<QByteArray>& lines) {
    setVhfToModel0(editor, lines.size() < kLinesOfTheLongerVhfModel);
}

} // namespace

bool vhfToModel0(const pattern::PatternEditor& editor) {
    const VhfShare* share = editor.sheet().editorStateAs<VhfShare>();
    return !share || share->toModel0;
}

void setVhfToModel0(pattern::PatternEditor& editor, bool toModel0) {
    if (VhfShare* share = editor.sheet().editorStateAs<VhfShare>()) share->toModel0 = toModel0;
}

const pattern::EditorDefinition& mqb744Editor() {
    static const pattern::EditorDefinition editor = [] {
        pattern::EditorHooks hooks;
        hooks.bandSwitched = modelSwitched;
        hooks.newState = [] { return std::any(VhfShare{}); };
        hooks.beforeFileRead = fileAboutToBeRead;
        return pattern::EditorDefinition{&mqb744Profile(), hooks};
    }();
    return editor;
}

void openMqb744Editor() { pattern::showEditorWindow(mqb744Editor()); }

} // namespace mqb744
