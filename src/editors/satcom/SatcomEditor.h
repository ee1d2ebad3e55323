#pragma once
// frmSatcom, the satcom message and phone-book editor: the four lists of the
// satellite unit in report view, the message editor with its counter, the
// forwarding boxes of the addresses, the toolbar (open, save, upload,
// download, Clear Data) and the orange warning label where transfers say how
// they ended.  The window is opened from the WORV-3844 editor only, modally;
// closing it discards its data.

#include "platform/ClockTimer.h"
#include "editors/satcom/SatcomLists.h"
#include "editors/satcom/SatcomTransfer.h"
#include "platform/CommonDialog.h"
#include "platform/serial/SerialControl.h"

#include <QDialog>
#include <QPoint>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QToolBar;
class QTreeWidget;

namespace satcom {

// The door from the WORV-3844 editor: `port` is that editor's serial port
// number, `worvTopLeft` its window's outer top-left corner in screen pixels.
// Shows the satcom editor modally without owner and returns when it closes.
void showSatcomEditor(int port, const QPoint& worvTopLeft);

class frmSatcom : public QDialog, public SatcomHost {
public:
    // `comm` is the window's own serial port control.  Form Load runs when the
    // window is first shown, so mGport and the anchor are set before that.
    explicit frmSatcom(std::unique_ptr<platform::SerialControl> comm);
    ~frmSatcom() override;

    // The serial port of this window's transfers (set by the WORV-3844 editor).
    int mGport = 1;
    // The WORV-3844 window's outer top-left corner; the window places itself
    // 40 twips right of and 400 twips below it when it loads.
    std::optional<QPoint> anchor;

    // ---- for the window's own commands and for tests -------------------------
    void ButtonClick(const QString& key);  // Toolbar1 ButtonClick
    void ShowWarning(const QString& text);
    void ClearData();
    bool transferRunning() const { return busy_; }
    const SatcomLists& data() const { return lists_; }
    // The upload log (Text1), kept but never shown.
    const QString& Text1() const { return log_; }
    // What the message editor holds, line breaks as CR LF.
    const QString& editorText() const { return editorText_; }

    QLabel* lblWARNING() const { return lblWARNING_; }
    QLabel* lblMSG() const { return lblMSG_; }
    QLabel* lblSPass() const { return lblSPass_; }
    QPlainTextEdit* txtMSG() const { return txtMSG_; }
    QTreeWidget* list(ListKind kind) const;
    QCheckBox* chkADDR(int box) const;  // 1 to 3
    QLabel* lblADDR(int box) const;
    QToolBar* Toolbar1() const { return toolbar1_; }
    QAction* toolbarButton(const QString& key) const;
    platform::CommonDialog& ComDiag() { return comDiag_; }
    platform::SerialControl& MSComm1() { return *comm_; }
    platform::ClockTimer& Timer1() { return timer1_; }

    // ---- SatcomHost -------------------------------------------------------------
    SatcomLists& lists() override { return lists_; }
    void showWarning(const QString& text) override { ShowWarning(text); }
    void pumpEvents() override;
    void clearLists() override;
    void listsChanged() override { showAllRows(); }
    void clearLog() override { log_.clear(); }
    void appendLog(const QString& entry) override { log_ += entry; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ListEditDelegate;

    void buildWindow();
    void BuildToolbar();
    void formLoad();

    void InitMessageList();
    void InitAddressList();
    void InitPhoneLists();
    void showRows(ListKind kind);
    void showAllRows();
    // Row position (1..n) of the list's selected row; 0 when none.
    int selectedRow(ListKind kind) const;

    void listGotFocus(ListKind kind);
    void ShowForwardingOptions();
    void HideForwardingOptions();
    void ShowSelectedMessage();
    void StoreEditedMessage();
    void StoreForwardingFlags();
    void ShowForwardingFlags();
    bool AfterLabelEdit(ListKind kind, int position, const QString& text);

    void setEditorText(const QString& text);
    void txtMSGChange();

    // Filter, the last name up to its first ".", title; a cancel is an error.
    void prepareFileDialog(const QString& title);
    void OpenSatcomFile();
    void SaveSatcomFile();
    void runTransfer(void (*transfer)(platform::SerialControl&, SatcomHost&, int));

    std::unique_ptr<platform::SerialControl> comm_;
    SatcomLists lists_;
    QString log_;
    QString editorText_;
    bool loaded_ = false;
    bool busy_ = false;
    platform::CommonDialog comDiag_;
    platform::ClockTimer timer1_{2500};

    QLabel* lblSPass_ = nullptr;
    QLabel* lblWARNING_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    QList<QAction*> buttons_;
    QPlainTextEdit* txtMSG_ = nullptr;
    QLabel* lblMSG_ = nullptr;
    QTreeWidget* listMSG_ = nullptr;
    QTreeWidget* listADDR_ = nullptr;
    QTreeWidget* listPHnumber_ = nullptr;
    QTreeWidget* listPHname_ = nullptr;
    QCheckBox* chkADDR_[3] = {};
    QLabel* lblADDR_[3] = {};
};

} // namespace satcom
