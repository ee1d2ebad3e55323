#pragma once
// VRK54A, the HVN-54 airband editor: one or six frequencies in a small list,
// the "VRK54" settings file with the Com Port position, channel count, serial
// number and recent files, "*.54" channel files, the printout with the serial
// number, and the transfers with the radio's text menu.

#include "AirbandSettings.h"
#include "ClockTimer.h"
#include "RecentFiles.h"

#include "platform/comport/ComPortMenu.h"
#include "platform/CommonDialog.h"
#include "platform/serial/SerialControl.h"

#include <QMainWindow>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QTreeWidget;

namespace hvn54 {

class VRK54A : public QMainWindow {
public:
    // The window runs its start-up at once; `comm` is its serial port control.
    explicit VRK54A(std::unique_ptr<platform::SerialControl> comm, QWidget* parent = nullptr);
    ~VRK54A() override;

    // ---- what the radio dialogue works with ------------------------------------
    platform::SerialControl& MSComm1() { return *comm_; }
    int portNumber() const { return comPorts_.portNumber(); }
    bool singleChannel() const { return singleChannel_; }
    // n: 1 in 1-channel mode, else 6.
    int channelCount() const { return singleChannel_ ? 1 : kRows; }
    // Rows 1 to 6: the frequency text and the "Band" column.
    QString rowText(int row) const;
    QString rowBand(int row) const;
    void setRow(int row, const QString& frequency, bool wide);
    // Gives the list the focus and selects row `row` (1 to 6); 0 deselects all.
    void selectRow(int row);
    int selectedRow() const;
    // Side result of the last passing CheckAirbandFrequency.
    bool wideChannel = false;
    // Runs the airband check on behalf of the window (sets wideChannel).
    bool checkFrequency(const QString& text);

    // Closing is refused while either reason holds.  The transfer sets its own
    // reason; the About panel's end releases only the panel's.
    bool busy() const { return transferBusy_ || aboutBusy_; }
    void setTransferBusy(bool busy) { transferBusy_ = busy; }
    bool transferBusy() const { return transferBusy_; }

    QPlainTextEdit* Text1() const { return text1_; }   // terminal log
    QPlainTextEdit* Text2() const { return text2_; }   // printout text
    QLabel* Label3() const { return label3_; }         // status line
    QLabel* Label4() const { return label4_; }         // memory-write seconds
    QLabel* Label9() const { return label9_; }         // heading over the list
    QTreeWidget* ListF() const { return listF_; }
    // The status delay (1500 ms; 4000 ms while a status text or the About
    // panel shows).  The dots animation and the memory-write count run in the
    // radio dialogue.
    ClockTimer& Timer2() { return timer2_; }

    // Pumps pending window events once and runs Timer2 when it is due: what the
    // window's waits call.
    void pumpEvents();
    // "about", "abort" or a status text shown for 4 s; returns when it ends.
    void ShowStatus(const QString& text);
    // True: the status line in the system menu-text colour, its own colour
    // noted first; false: the noted colour back.
    void setStatusHighlight(bool on);
    // Enables or disables the commands that start a transfer ("print", "upload"
    // and "download" buttons, Download and Upload items).
    void EnableTransferCommands(bool enable);

    bool Open_COM_CONTROL(int port);
    void Close_COM_CONTROL(int port);

    // Data menu items (also the toolbar's "download" and "upload" keys).
    void mdownloadClick();
    void muploadClick();

    // ---- the rest of the window, for tests and the menus ----------------------
    const AirbandSettings& settings() const { return settings_; }
    QString settingsFile() const { return settingsPath_; }
    QString serialText() const { return serialText_; }
    bool printIdle() const { return printIdle_; }
    QComboBox* Combo1() const { return combo1_; }
    QFrame* Frame1() const { return frame1_; }
    QFrame* Picture1() const { return picture1_; }
    QLabel* Label21() const { return label21_; }
    QFrame* Picture2() const { return picture2_; }
    QPlainTextEdit* Text3() const { return text3_; }
    QLabel* Label5() const { return label5_; }
    QLabel* Label6() const { return label6_; }
    QToolBar* Toolbar1() const { return toolbar1_; }
    // Toolbar button at `position` (1-based) and its key.
    QAction* toolbarButton(int position) const;
    QString toolbarKey(int position) const;
    QAction* toolbarButton(const QString& key) const;
    QMenu* comPortMenu() const { return mcomport_; }
    QList<QAction*> comPortItems() const { return comItems_; }  // items 1 to n
    QAction* mnuCOMList0() const { return comPlaceholder_; }
    QAction* menuItem(const QString& name) const;  // "mopen", "mmru1", "m_644", ...
    platform::CommonDialog& ComDiag() { return comDiag_; }

    void ButtonClick(const QString& key);  // Toolbar1 ButtonClick
    void OpenChannelFile(const QString& path);
    void SaveChannelFile();
    void mprintClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kRows = 6;

    // ---- transfer seam: the radio dialogue fills these two in ----
    void DownloadToRadio();
    void UploadFromRadio();

    void buildWindow();
    void buildMenus();
    void buildToolbar();
    void formLoad();

    void SaveSettings();
    void ListComPorts();
    void showComPortItems();
    void Combo1Click(int index);
    void showHeading();

    void AddRecentFile(const QString& path);
    void ShowRecentFiles();
    void mmruClick(int entry);

    void ListFClick();
    void ListFBeforeLabelEdit();
    friend class ListFDelegate;
    bool editReopening_ = false;
    // False refuses the edit (the row keeps its text and the edit opens again).
    bool ListFAfterLabelEdit(int row, const QString& newText);

    void setFileCaption(const QString& path);
    void presetDialog(const QString& title);

    void BeginPrintMode();
    void EndPrintMode();
    void setButton3(const QString& key, const QString& toolTip);
    void ShowSerialNumberPrompt();
    void showPromptFromItsFirstLine();
    void acceptPrompt();  // the prompt's three double clicks
    void Text3Change();
    void storeSerialNumber();
    void PrintChannelList();

    void selectRadio(const QString& value);
    void mexitClick();
    void mhelpClick();
    void mabout();
    void Picture1Click();
    void unloadOtherWindows();
    void waitForTimer2();

    std::unique_ptr<platform::SerialControl> comm_;
    platform::ComPortMenu comPorts_;
    platform::CommonDialog comDiag_;
    platform::CommonDialog comDiag2_;
    AirbandSettings settings_;
    QString settingsPath_;
    QString serialText_;
    bool singleChannel_ = true;
    bool printIdle_ = true;
    bool transferBusy_ = false;
    bool aboutBusy_ = false;
    QString promptFilledWith_;  // text the editor put into the prompt, until the user changes it
    bool promptFilled_ = false;

    ClockTimer timer2_{1500};
    QPalette statusPalette_;  // Label3's colours while a status text shows

    QToolBar* toolbar1_ = nullptr;
    QList<QAction*> buttons_;
    QComboBox* combo1_ = nullptr;
    QTreeWidget* listF_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<QLabel*, kRows> label7_{};
    QLabel* label9_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    QFrame* picture1_ = nullptr;
    QLabel* label21_ = nullptr;
    QFrame* picture2_ = nullptr;
    QLabel* label5_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QLabel* label6_ = nullptr;

    QMenu* mcomport_ = nullptr;
    QAction* comPlaceholder_ = nullptr;
    QList<QAction*> comItems_;
    QAction* mprint_ = nullptr;
    std::array<QAction*, 3> mmru_{};
    QAction* mspace6_ = nullptr;
    QAction* mdownload_ = nullptr;
    QAction* mupload_ = nullptr;
};

// Opens the editor on the program's serial port control, modeless and deleted
// when it closes; while it is open a second call shows the same window.
void showEditor();

} // namespace hvn54
