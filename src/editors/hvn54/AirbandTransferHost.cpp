#include "AirbandTransferHost.h"

#include "AirbandFrequency.h"
#include "platform/Services.h"

#include <QAction>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>

namespace hvn54 {

AirbandTransferHost::AirbandTransferHost(QWidget& window, const AirbandWidgets& widgets, AirbandChannelList& channels,
                                         AirbandStatusLine& statusLine, AirbandBusy& busy,
                                         platform::SerialControl& port, const platform::ComPortMenu& comPorts)
    : window_(window), widgets_(widgets), channels_(channels), statusLine_(statusLine), busy_(busy), port_(port),
      comPorts_(comPorts), dialogue_(*this, this) {
    setObjectName(QStringLiteral("AirbandDialogueHost"));
    dialogue_.setObjectName(QStringLiteral("AirbandDialogue"));
    widgets_.terminalLog->viewport()->installEventFilter(this);
}

AirbandCheck AirbandTransferHost::checkFrequency(const QString& text) { return checkAirbandFrequency(text); }

void AirbandTransferHost::endRowSelection() {
    channels_.selectRow(0);
    window_.setFocus();
}

QString AirbandTransferHost::logText() const { return widgets_.terminalLog->toPlainText(); }

// Waits put the whole buffer into the log at every poll; the text is set
// again only when it changed (or someone else wrote into the log).
void AirbandTransferHost::setLogText(const QString& text) {
    QPlainTextEdit* log = widgets_.terminalLog;
    if (text == lastLog_ && log->document()->revision() == lastRevision_) return;
    log->setPlainText(text);
    lastLog_ = text;
    lastRevision_ = log->document()->revision();
}

void AirbandTransferHost::scrollLog(int selectionStart) {
    QPlainTextEdit* log = widgets_.terminalLog;
    QTextCursor cursor = log->textCursor();
    const int end = int(log->document()->characterCount()) - 1;
    const int start = std::min(selectionStart, std::max(end, 0));
    cursor.setPosition(start);
    cursor.setPosition(std::min(start + 1, std::max(end, 0)), QTextCursor::KeepAnchor);
    log->setTextCursor(cursor);
    log->ensureCursorVisible();
}

void AirbandTransferHost::enableTransferCommands(bool enable) {
    for (const char* key : {"print", "upload", "download"})
        if (QAction* a = widgets_.toolbarButton(QString::fromLatin1(key))) a->setEnabled(enable);
    widgets_.uploadItem->setEnabled(enable);
    widgets_.downloadItem->setEnabled(enable);
}

void AirbandTransferHost::showMessage(const QString& text) { platform::services().messages->showOk(text); }

// A double click clears the terminal log.
bool AirbandTransferHost::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    widgets_.terminalLog->clear();
    return true;
}

} // namespace hvn54
