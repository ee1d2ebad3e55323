#pragma once
// Each model's editor: the opener that creates its window (deleted when it
// closes) and shows it modeless, or shows the one already open, and for a
// pattern editor the definition that window is built from.  Part of
// Chanmira's composition: it names every editor, so it sits above them.  The
// table is in the header so that the tests can make a list of types of it.

#include "catalogue/ModelCatalogue.h"
#include "editors/hvn54/AirbandEditor.h"
#include "editors/klx611/Klx611Editor.h"
#include "editors/klx644/Klx644Editor.h"
#include "editors/klx661/Klx661Editor.h"
#include "editors/klx664/Klx664Editor.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/klx684rnq/Klx684RnqEditor.h"
#include "editors/mqb744/Mqb744Editor.h"
#include "editors/worv3844/Worv3844Editor.h"

namespace chanmira {

using catalogue::Model;

using Opener = void (*)();
using PatternDefinition = const pattern::EditorDefinition& (*)();

struct ModelEditor {
    Model model;
    Opener opener;
    PatternDefinition definition; // nullptr: an editor of its own design (the HVN-54)
    // Says at compile time what `definition` says at run time: a build with
    // the null-pointer checks kept cannot compare a function's address with
    // nullptr in a constant expression.
    bool patternEditor = true;
};

// In the order of Model.  One entry a line, so that a model is a line of its own.
// clang-format off
inline constexpr ModelEditor kModelEditors[] = {
    {Model::Klx644, klx644::openKlx644Editor, klx644::klx644Editor},
    {Model::Klx684, klx684::openKlx684Editor, klx684::klx684Editor},
    {Model::Klx684Rnq, klx684rnq::openKlx684RnqEditor, klx684rnq::klx684RnqEditor},
    {Model::Klx611, klx611::openKlx611Editor, klx611::klx611Editor},
    {Model::Klx664, klx664::openKlx664Editor, klx664::klx664Editor},
    {Model::Klx661, klx661::openKlx661Editor, klx661::klx661Editor},
    {Model::Worv3844, worv3844::openWorv3844Editor, worv3844::worv3844Editor},
    {Model::Mqb744, mqb744::openMqb744Editor, mqb744::mqb744Editor},
    {Model::Hvn54, hvn54::showEditor, nullptr, false},
};
// clang-format on
static_assert(catalogue::namesEveryModelOnce(kModelEditors),
              "kModelEditors leaves out a model of the catalogue or names one twice");

constexpr const ModelEditor& editorOf(Model model) {
    for (const ModelEditor& editor : kModelEditors)
        if (editor.model == model) return editor;
    return kModelEditors[0]; // never reached: the check above lists every model once
}

constexpr Opener openerOf(Model model) { return editorOf(model).opener; }

// nullptr for an editor of its own design.
constexpr PatternDefinition definitionOf(Model model) { return editorOf(model).definition; }

} // namespace chanmira
