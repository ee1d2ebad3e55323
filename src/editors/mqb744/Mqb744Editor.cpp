#include "editors/mqb744/Mqb744Editor.h"

#include "editors/mqb744/Mqb744Profile.h"

#include <QVariant>

namespace mqb744 {

namespace {

// Kept on the window itself, so that it lives exactly as long as the window.
constexpr char kVhfToModel0[] = "vhfToModel0";
constexpr int kLinesOfTheLongerVhfModel = 120;

void modelSwitched(pattern::PatternEditor& editor, int model) {
    if (model == kKlx780) setVhfToModel0(editor, true);
    else if (model == kKlx780B) setVhfToModel0(editor, false);
}

int lineModel(const pattern::PatternEditor& editor, double rxMHz) {
    return chooseModel(rxMHz, vhfToModel0(editor));
}

// A file of fewer than 120 lines is taken for the KLX-780's 102, a longer one
// for the KLX-780B's 122.
void fileAboutToBeRead(pattern::PatternEditor& editor, const QList<QByteArray>& lines) {
    setVhfToModel0(editor, lines.size() < kLinesOfTheLongerVhfModel);
}

} // namespace

bool vhfToModel0(const pattern::PatternEditor& editor) {
    const QVariant value = editor.property(kVhfToModel0);
    return !value.isValid() || value.toBool();
}

void setVhfToModel0(pattern::PatternEditor& editor, bool toModel0) { editor.setProperty(kVhfToModel0, toModel0); }

const pattern::EditorDefinition& mqb744Editor() {
    static const pattern::EditorDefinition editor = [] {
        pattern::EditorHooks hooks;
        hooks.bandSwitched = modelSwitched;
        hooks.chooseBand = lineModel;
        hooks.beforeFileRead = fileAboutToBeRead;
        return pattern::EditorDefinition{&mqb744Profile(), hooks};
    }();
    return editor;
}

void openMqb744Editor() { pattern::showEditorWindow(mqb744Editor()); }

} // namespace mqb744
