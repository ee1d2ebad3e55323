#pragma once
// The pattern editor window: one engine for every pattern editor, built from
// the editor's EditorProfile and a few named hooks.  It holds one grid per
// band, the band options, menus, toolbar and Com Port menu.  The window is
// composed of parts by role: the building of its controls from the profile's
// design (EditorWindowBuilder.h), its commands (EditorCommands.h), the host of
// the transfers with the radio (EditorTransfer.h) and the editing of the
// channel grid (ChannelGrid.h).  Its editing state is the widget-free
// ChannelSheet; the rules of cells and keys are plain functions (GridRules,
// KeyRules, FreqCheck).  The side panel and the in-place cell editor are
// parts of their own (EditorParts.h).

#include "editors/pattern/data/ChannelSheet.h"
#include "editors/pattern/data/EditorProfile.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/ChannelGrid.h"
#include "editors/pattern/window/EditorCommands.h"
#include "editors/pattern/window/EditorParts.h"
#include "editors/pattern/window/EditorTransfer.h"
#include "editors/pattern/window/EditorWindowBuilder.h"

#include <QList>
#include <QMainWindow>

#include <any>
#include <functional>
#include <memory>

namespace pattern {

class PatternEditor;

// Where an editor behaves otherwise than the engine: each hook has one job and
// is left empty by editors that need none.
struct EditorHooks {
    // Steps of the editor's own at the end of the start-up.
    std::function<void(PatternEditor&)> afterStartUp;
    // After the band switch has shown band `band`.
    std::function<void(PatternEditor&, int band)> bandSwitched;
    // A toolbar button whose key the engine does not know ("blank" buttons
    // an editor puts to use).
    std::function<void(PatternEditor&, const QString& key)> toolbarCommand;
    // The editor's own state for one window, created with it and kept in its
    // sheet (ChannelSheet::editorState): the hooks and the profile's band
    // choice read it.  Empty: the editor keeps no state of its own.
    std::function<std::any()> newState{};
    // A channel file is about to be read: its complete lines, before any of
    // them is stored.
    std::function<void(PatternEditor&, const QList<QByteArray>& lines)> beforeFileRead{};
};

// What an editor is: its profile and its hooks.
struct EditorDefinition {
    const EditorProfile* profile = nullptr;
    EditorHooks hooks;
};

class PatternEditor : public QMainWindow {
    Q_OBJECT
    // First, so that the sheet below is built from the window's own copy.
    EditorProfile profile_;
    EditorHooks hooks_;
    ChannelSheet sheet_;

public:
    // Builds the window and runs its start-up.
    explicit PatternEditor(const EditorDefinition& editor, EditorPartsFactory parts = defaultEditorParts(),
                           QWidget* parent = nullptr);
    ~PatternEditor() override;

    const EditorProfile& profile() const { return profile_; }
    const EditorHooks& hooks() const { return hooks_; }
    // The editing state the window and its parts share.
    ChannelSheet& sheet() { return sheet_; }
    const ChannelSheet& sheet() const { return sheet_; }

    // ---- the window's parts ------------------------------------------------------
    ChannelGrid& channelGrid() { return *channelGrid_; }
    EditorCommands& commands() { return *commands_; }
    EditorTransfer& transfer() { return *transfer_; }
    SidePanelPart& sidePanel() { return *sidePanel_; }
    CellEditorPart& cellEditor() { return *cellEditor_; }
    // False until the start-up has built the side panel and the cell editor.
    bool partsReady() const { return sidePanel_ && cellEditor_; }

    // ---- controls --------------------------------------------------------------
    const EditorControls& controls() const { return controls_; }
    // The grid of band `band`.  A band's grid is built when it is first
    // needed (the first paint shows one band alone), showing its records.
    platform::CellGrid* grid(int band);
    platform::CellGrid* shownGrid(); // the grid of currentBand
    // The grid of band `band` where it is built, else null.
    platform::CellGrid* builtGrid(int band) const;
    QRadioButton* bandOption(int band) const; // VHF, UHF, ...
    // The window area between the toolbar and the column-title label; the side
    // panel places its frames in it (coordinates in the window's client area).
    QWidget* panelArea() const { return controls_.panelArea; }
    QToolBar* toolbar() const { return controls_.toolbar; }
    // PBar1, when the window design has one.
    QProgressBar* progressBar() const { return controls_.progressBar; }
    // Menu items and toolbar buttons by name: "mnuOpen", "m_664", "mnuCOMList1",
    // "tb_open", "tb_blank1", ...
    QAction* action(const QString& name) const;

    // ---- questions on the state ----------------------------------------------
    // currentBand: the BandNumber shown, -1 while a file or an upload chooses it.
    int currentBand() const { return sheet_.band; }
    // currentRow: the 0-based record of the current band.
    int currentRow() const { return sheet_.row; }
    int bandRows(int band) const;
    bool isGuardRow(int band, int row) const { return profile_.isGuardRow(band, row); }
    // True while a transfer waits for the radio: commands, band switches, grid
    // edits and closing are refused.
    bool busy() const;

    // ---- bands -----------------------------------------------------------------
    // The band options' Click: shows band `band` with channel 1 current.
    void bandClick(int band);
    // The file name after the program's caption ("" shows the caption alone).
    void showFileInCaption(const QString& bareName);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The start-up, run once by the constructor.
    void startUp();
    void showBandGrid();
    void buildBandGrid(int band);
    QString captionHead() const;

    EditorPartsFactory partsFactory_;
    EditorControls controls_;
    std::unique_ptr<ChannelGrid> channelGrid_;
    std::unique_ptr<EditorCommands> commands_;
    std::unique_ptr<EditorTransfer> transfer_;
    std::unique_ptr<SidePanelPart> sidePanel_;
    std::unique_ptr<CellEditorPart> cellEditor_;
    bool unloading_ = false;
    bool painted_ = false; // the window was painted at least once
};

// The start-up switch's opener of an editor: creates its window (deleted when
// it closes) and shows it modeless; while it is open, shows the same window
// again.
void showEditorWindow(const EditorDefinition& editor);

} // namespace pattern
