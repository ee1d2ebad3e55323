/*
 * Connects an editor window to its radio dialogue. windowDialogue looks for the window's direct
 * child named "AirbandDialogueHost", creates one if there is none, and returns the dialogue that
 * host owns. The host implements DialogueHost by passing each request to the window's serial port,
 * rows, log, labels and transfer commands, so the dialogue reaches the window only through it.
 * startDownload and startUpload both go through windowDialogue, so the first transfer creates the
 * host and later ones reuse it.
 */
#include "WindowTransfers.h"

#include "AirbandDialogue.h"
#include "DialogueHost.h"

#include "editors/hvn54/VRK54A.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace hvn54 {
namespace {

// Lends the dialogue the window's controls.  A child of the window; it owns
// the dialogue.
class WindowDialogueHost : public QObject, public DialogueHost {
public:
    // window_ is declared before dialogue_, so it is already bound when the dialogue is built with
    // this host.
    explicit WindowDialogueHost(VRK54A& window)
        : QObject(&window), window_(window), dialogue_(*this, this) {
        // windowDialogue finds the host by this exact name; with any other name, every call would
        // build another host and dialogue.
        setObjectName(QStringLiteral("AirbandDialogueHost"));
        dialogue_.setObjectName(QStringLiteral("AirbandDialogue"));
    }

    AirbandDialogue& dialogue() { return dialogue_; }

    platform::SerialControl& serialPort() override { return window_.MSComm1(); }
    int portNumber() const override { return window_.portNumber(); }
    bool singleChannel() const override { return window_.singleChannel(); }
    QString rowText(int row) const override { return window_.rowText(row); }
    // The window's check leaves its verdict on width in wideChannel, which is read only after the
    // check passes; on failure, wide is left as the caller gave it.
    bool checkFrequency(const QString& text, bool& wide) override {
        if (!window_.checkFrequency(text)) return false;
        wide = window_.wideChannel;
        return true;
    }
    // wideChannel is set before setRow, so the window's field already matches the width that is
    // passed in.
    void setRow(int row, const QString& text, bool wide) override {
        window_.wideChannel = wide;
        window_.setRow(row, text, wide);
    }
    void selectRow(int row) override { window_.selectRow(row); }
    void endRowSelection() override {
        window_.selectRow(0);
        window_.setFocus();
    }

    QString logText() const override { return window_.Text1()->toPlainText(); }
    // Waits put the whole buffer into the log at every poll; the text is set
    // again only when it changed (or someone else wrote into the log).
    void setLogText(const QString& text) override {
        QPlainTextEdit* log = window_.Text1();
        // The document revision moves on any edit, so text someone else wrote into the log is
        // replaced even when the buffer is unchanged. lastRevision_ starts at -1, so the first
        // call always sets the text.
        if (text == lastLog_ && log->document()->revision() == lastRevision_) return;
        log->setPlainText(text);
        lastLog_ = text;
        lastRevision_ = log->document()->revision();
    }
    void scrollLog(int selectionStart) override {
        QPlainTextEdit* log = window_.Text1();
        QTextCursor cursor = log->textCursor();
        // characterCount includes the closing paragraph separator. For "abc" it is 4, so end is 3;
        // a selectionStart of 10 becomes 3 and the selection is empty. An empty log gives end 0,
        // and the cursor stays at 0.
        const int end = int(log->document()->characterCount()) - 1;
        const int start = std::min(selectionStart, std::max(end, 0));
        cursor.setPosition(start);
        cursor.setPosition(std::min(start + 1, std::max(end, 0)), QTextCursor::KeepAnchor);
        log->setTextCursor(cursor);
        log->ensureCursorVisible();
    }

    void setStatusCaption(const QString& text) override { window_.Label3()->setText(text); }
    void setStatusVisible(bool visible) override { window_.Label3()->setVisible(visible); }
    void setStatusHighlight(bool on) override { window_.setStatusHighlight(on); }
    void setHeadingVisible(bool visible) override { window_.Label9()->setVisible(visible); }
    void setEepromCountText(const QString& text) override { window_.Label4()->setText(text); }

    void enableTransferCommands(bool enable) override { window_.EnableTransferCommands(enable); }
    void setTransferBusy(bool busy) override { window_.setTransferBusy(busy); }
    void showMessage(const QString& text) override { platform::services().messages->showOk(text); }

private:
    VRK54A& window_;
    AirbandDialogue dialogue_;
    QString lastLog_;
    int lastRevision_ = -1;
};

} // namespace

AirbandDialogue& windowDialogue(VRK54A& window) {
    // The dynamic_cast rejects a child of another type that carries the same name, and in that
    // case a new host is made.
    auto* host = dynamic_cast<WindowDialogueHost*>(window.findChild<QObject*>(
        QStringLiteral("AirbandDialogueHost"), Qt::FindDirectChildrenOnly));
    // The new host is parented to the window, so it and its dialogue live as long as the window
    // does.
    if (!host) host = new WindowDialogueHost(window);
    return host->dialogue();
}

void startDownload(VRK54A& window) {
    windowDialogue(window).startDownload();
}

void startUpload(VRK54A& window) {
    windowDialogue(window).startUpload();
}

} // namespace hvn54
