#pragma once
// The pattern editor window: one engine for every pattern editor, driven by the
// editor's EditorProfile.  It holds the channel tables, one grid per band, the
// band options, menus, toolbar, Com Port menu, the channel files, text export,
// printout and the transfers with the radio.  The side panel and the in-place
// cell editor are parts of their own (EditorParts.h) that work on the state
// below.
//
// A window runs its start-up (Form_Load) once, from the constructor of the
// most derived class, so that the editor's own overrides take part in it.

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"
#include "editors/pattern/transfer/ChannelTransfer.h"
#include "platform/comport/ComPortMenu.h"
#include "editors/pattern/window/EditorParts.h"
#include "platform/CommonDialog.h"
#include "platform/serial/SerialControl.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QRadioButton;
class QToolBar;

namespace platform { class ubGrid; }

namespace pattern {

class PatternEditor : public QMainWindow, public TransferHost {
    Q_OBJECT
public:
    // The header format of every channel grid.
    static const QString kGridHeaderFormat;
    // The column titles shown in the bordered label above the grids.
    static const QString kColumnTitles;
    static constexpr int kColumns = 11;
    static constexpr int kPortRecord = 1;

    PatternEditor(const EditorProfile& profile, EditorPartsFactory parts = defaultEditorParts(),
                  QWidget* parent = nullptr);
    ~PatternEditor() override;

    const EditorProfile& profile() const { return profile_; }

    // ---- editor variables ------------------------------------------------------
    ChannelTable channelTable;
    QStringList bandFileName;        // per band: the channel file last saved or opened
    QString pendingFileName;         // the file being opened, until its first line chooses
    bool bulkLoading = false;        // rows are rendered without repainting
    bool dataSaved = false;
    bool freqMirrorOn = true;        // side panel: frequency edits reach the grid
    bool scanBoxFocused = false;     // side panel: a scan check box has the focus
    bool txCodeTyped = false;        // a transmit code was typed since the window loaded
    bool freqCheckFailed = false;    // the last Modes check failed: StoreGridRow stores nothing
    QString textBeforeEdit;          // text of the cell named by the last BeforeEdit
    ChannelRecord portRecord;        // in-memory copy of defaults record 1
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

    // ---- questions on the state ----------------------------------------------
    int bandRows(int band) const override;
    bool isGuardRow(int band, int row) const { return profile_.isGuardRow(band, row); }
    // The band that ends with GD1 and GD2, -1 when none does.
    int guardBand() const;
    // "GD1"/"GD2" on the guard rows, else the channel number "001" .. "200".
    QString channelLabel(int band, int row) const;
    ChannelRecord& currentRecord() { return channelTable.at(band_, row_); }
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
    void LeaveCell(int oldRow, int oldCol);
    void AfterCellEdit(int row, int col);
    void SetAllSelected(int mark);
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
    int currentBand() const override { return band_; }
    void setCurrentBand(int band) override { band_ = band; }
    // currentRow: the 0-based record of the current band.
    int currentRow() const override { return row_; }
    void setCurrentRow(int row) override { row_ = row; }
    void commitFirstRow() override;
    std::optional<bool> downloadMark(int rowIndex) override;
    std::optional<QByteArray> channelLine(int rowIndex) override;
    void storeReceivedLine(const QByteArray& line) override;

protected:
    // The start-up; derived windows call it once at the end of their constructor.
    void Form_Load();
    // How this editor runs the transfer protocol.
    virtual TransferStyle transferStyle() const;
    // The serial control the window talks through.
    virtual std::unique_ptr<platform::SerialControl> createSerialControl();

    void closeEvent(QCloseEvent* event) override;

private:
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
    void gridBeforeEdit(int band, int row, int col);
    void gridAfterEdit(int band, int row, int col);
    void gridEditStart(int band);
    void gridCellChange(int band, int oldRow, int oldCol);
    void gridReposition(int band);
    QString defaultsPath() const;
    // The channel's settings (frequencies, tones, codes, scan lists, mode) from
    // `from`; description, portMenuIndex and flags stay.
    static void copyChannelSettings(ChannelRecord& to, const ChannelRecord& from);

    EditorProfile profile_;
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
    QAction* comPlaceholder_ = nullptr;
    QList<QAction*> comItems_;
    int band_ = 0;
    int row_ = 0;
    bool transferRunning_ = false;
    bool unloading_ = false;
};

// The start-up switch's opener of a pattern editor window: creates the window
// of class `Window` (deleted when it closes) and shows it modeless; while it
// is open, shows the same window again.
template <class Window>
void showEditorWindow() {
    static QPointer<Window> window;
    if (!window) {
        window = new Window();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->setVisible(true);
}

} // namespace pattern
