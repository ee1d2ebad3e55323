#pragma once
// The pattern editor window: one engine for every pattern editor, built from
// the editor's EditorProfile and a few named hooks.  It holds one grid per
// band, the band options, menus, toolbar and Com Port menu, and runs the
// channel files, text export, printout and the transfers with the radio.  Its
// editing state is the widget-free ChannelSheet; the rules of cells and keys
// are plain functions (GridRules, KeyRules, FreqCheck).  The side panel and the
// in-place cell editor are parts of their own (EditorParts.h).

#include "editors/pattern/data/ChannelSheet.h"
#include "editors/pattern/data/EditorProfile.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/transfer/ChannelTransfer.h"
#include "editors/pattern/window/EditorParts.h"
#include "platform/CommonDialog.h"
#include "platform/comport/ComPortMenu.h"
#include "platform/serial/SerialControl.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QRadioButton;
class QToolBar;

namespace platform { class ubGrid; }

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

class PatternEditor : public QMainWindow, public TransferHost {
    Q_OBJECT
    // First, so that the sheet below is built from the window's own copy.
    EditorProfile profile_;
    EditorHooks hooks_;

public:
    // The header format of every channel grid.
    static const QString kGridHeaderFormat;
    // The column titles shown in the bordered label above the grids.
    static const QString kColumnTitles;
    static constexpr int kColumns = kColumnCount;
    static constexpr int kPortRecord = 1;

    // Builds the window and runs its start-up.
    explicit PatternEditor(const EditorDefinition& editor, EditorPartsFactory parts = defaultEditorParts(),
                           QWidget* parent = nullptr);
    ~PatternEditor() override;

    const EditorProfile& profile() const { return profile_; }

    ChannelSheet sheet;              // the editing state the window and its parts share
    QString textBeforeEdit;          // text of the cell named by the last BeforeEdit
    platform::CommonDialog ComDiag;  // the one file and print dialog of the window

    // ---- controls --------------------------------------------------------------
    platform::ubGrid* grid(int band) const;   // uSummary1 for band 0, uSummary2 for band 1, ...
    platform::ubGrid* shownGrid() const;      // the grid of currentBand
    QRadioButton* bandOption(int band) const; // VHF, UHF, ...
    SidePanelPart& sidePanel() { return *sidePanel_; }
    CellEditorPart& cellEditor() { return *cellEditor_; }
    // The window area between the toolbar and the column-title label; the side
    // panel places its frames in it (coordinates in the window's client area).
    QWidget* panelArea() const { return panelArea_; }
    QLabel* columnTitleLabel() const { return titleLabel_; }
    QFrame* bandFrame() const { return bandFrame_; }
    platform::ComPortMenu& comPortMenu() { return comMenu_; }
    platform::SerialControl& MSComm1() { return *comm_; }
    // Menu items and toolbar buttons by name: "mnuOpen", "m_664", "mnuCOMList1",
    // "tb_open", "tb_blank1", ...
    QAction* action(const QString& name) const;
    QMenu* comPortMenuWidget() const { return mnuComport_; }
    QToolBar* toolbar() const { return toolbar_; }
    // PBar1, when the window design has one.
    QProgressBar* progressBar() const { return progressBar_; }

    // ---- questions on the state ----------------------------------------------
    int bandRows(int band) const override;
    bool isGuardRow(int band, int row) const { return profile_.isGuardRow(band, row); }
    // The numeric value of a cell (0 when it holds no number).
    int cellNumber(int gridRow, int col) const;
    // True while a transfer waits for the radio: commands, band switches, grid
    // edits and closing are refused.
    bool busy() const { return transferRunning_; }
    // True when a command that reads the boxes may run now: no transfer is
    // running and the focused box's Validate did not cancel.
    bool mayRunCommand();

    // ---- grid procedures -----------------------------------------------------
    // Renders the current record into its grid row with the download mark given.
    // False (nothing written) when the band or row has no grid cell.
    bool SetUSummary(int select_or_not);
    void StoreGridRow();
    // Stores the grid's current row when its cells no longer show what its
    // record holds: an edit that no move of the cursor has stored yet.
    void storeEditedShownRow();
    void LeaveCell(int oldRow, int oldCol);
    void AfterCellEdit(int row, int col);
    void SetAllSelected(int mark);
    // Brings the guard rows' download marks in line with the band's guard
    // policy after an edit of grid row `gridRow` (0: no row in particular).
    void linkShownGuardMarks(int gridRow);
    void SetChannelsToDefault();
    void RepaintGrid();

    // ---- lines ---------------------------------------------------------------------
    // Mode 1: the line for the radio; 0: for a channel file.
    QByteArray MakeBuf(int Mode);
    int ConvBuf(const QByteArray& Recv);

    // ---- bands -----------------------------------------------------------------
    // The band options' Click: shows band `band` with channel 1 current.
    void bandClick(int band);
    void ShowBandGrid();

    // ---- commands ----------------------------------------------------------------
    void SaveChannelFile();
    void OpenChannelFile();
    void PrintToTextFile();
    void PrintChannelList();
    void DownloadToRadio();
    void UploadFromRadio();
    void openHelpFile();
    void openManual();
    void openWebSite();
    void showAbout();
    // A Select Radio item: `value` is the RadioTypeSetting value it stands for.
    void selectRadio(const QString& value);
    // True when the editor is to stay open.
    bool ConfirmUnsaved();
    void mnuExit_Click();
    void toolbarButtonClick(const QString& key);

    // ---- TransferHost ------------------------------------------------------------
    // currentBand: the BandNumber shown, -1 while a file or an upload chooses it.
    int currentBand() const override { return sheet.band; }
    void setCurrentBand(int band) override { sheet.band = band; }
    // currentRow: the 0-based record of the current band.
    int currentRow() const override { return sheet.row; }
    void setCurrentRow(int row) override { sheet.row = row; }
    void commitShownRow() override;
    void commitFirstRow() override;
    std::optional<bool> downloadMark(int rowIndex) override;
    std::optional<QByteArray> channelLine(int rowIndex) override;
    void storeReceivedLine(const QByteArray& line) override;
    QByteArray radioTypeCommand() override;
    void showProgress(int maximum) override;
    void stepProgress() override;
    void hideProgress() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The start-up, run once by the constructor.
    void Form_Load();
    void buildWindow();
    void buildMenus();
    void BuildToolbar();
    void setupGrids();
    void rebuildComPortMenu();
    void prepareFileDialog(const QString& filter, const QString& title);
    void setCaptionWithFile(const QString& bareName);
    QString captionHead() const;
    std::vector<std::array<QByteArray, 10>> shownRowCells() const;
    void setBusy(bool busy);
    // The editor's transfer style with the prompts of the band shown.
    TransferStyle shownBandTransfer() const;
    // The save or open dialog's filter while the band shown is shown.
    QString shownBandFilter(const QString& editorFilter) const;
    void gridBeforeEdit(int band, int row, int col);
    void gridAfterEdit(int band, int row, int col);
    void gridEditStart(int band);
    void gridCellChange(int band, int oldRow, int oldCol);
    void gridReposition(int band);
    QString defaultsPath() const;
    // The grid's texts of row `gridRow` of the shown band.
    RowTexts shownRowTexts(int gridRow) const;
    // The line reader on the window: true when the line was stored.
    bool readChannelLine(const QByteArray& line);
    // After a command that moved currentRow through the table: the grid's
    // current row is the one being edited again, and the side panel shows it
    // as stored.
    void returnToShownRow();
    // True when row `row` of the shown band takes a receive tone.
    bool rowTakesRxTone(int row) const;


    EditorPartsFactory partsFactory_;
    std::unique_ptr<SidePanelPart> sidePanel_;
    std::unique_ptr<CellEditorPart> cellEditor_;
    std::unique_ptr<platform::SerialControl> comm_;
    platform::ComPortMenu comMenu_;
    std::vector<platform::ubGrid*> grids_;
    std::vector<QRadioButton*> options_;
    QWidget* panelArea_ = nullptr;
    QFrame* bandFrame_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QMenu* mnuComport_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QAction* comPlaceholder_ = nullptr;
    QList<QAction*> comItems_;
    bool transferRunning_ = false;
    bool uploadStoredRows_ = false;
    // While the band switch puts the cursor on channel 1 of the band it shows.
    bool placingBandCursor_ = false;
    bool unloading_ = false;
};

// The start-up switch's opener of an editor: creates its window (deleted when
// it closes) and shows it modeless; while it is open, shows the same window
// again.
void showEditorWindow(const EditorDefinition& editor);

} // namespace pattern
