/*
 * Implements DialogueHost for the airband window by passing the dialogue's calls on to the channel
 * list, status line, busy state, serial port and toolbar. Its own logic is the terminal log.
 * setLogText and appendLog pass text through logPiece, which keeps only the last
 * kLogMostCharacters characters and breaks lines at kLogLineCharacters, while the block limit set
 * in the constructor drops old lines. appendLog also remembers whether the last piece ended in CR,
 * so that a LF at the start of the next piece is dropped instead of breaking a second line.
 */
#include "editors/hvn54/AirbandTransferHost.h"

#include "editors/hvn54/AirbandFrequency.h"
#include "platform/Services.h"

#include <QAction>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
    // With a maximum block count, the document discards its oldest lines once it holds more than
    // kLogLines.
    widgets_.terminalLog->setMaximumBlockCount(kLogLines);
}

AirbandCheck AirbandTransferHost::checkFrequency(const QString& text) { return checkAirbandFrequency(text); }

void AirbandTransferHost::endRowSelection() {
    channels_.selectRow(0);
    window_.setFocus();
}

namespace {

// What of `text` the log can keep: its tail, with a line broken wherever it
// reaches the longest a line may be (`column` characters of the line it goes
// on stand already).
QString logPiece(QStringView text, qsizetype column) {
    // The cut comes first, so line breaks are counted only over the tail that is kept.
    if (text.size() > DialogueHost::kLogMostCharacters) text = text.last(DialogueHost::kLogMostCharacters);
    QString piece;
    piece.reserve(text.size() + text.size() / DialogueHost::kLogLineCharacters + 1);
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            column = 0;
        } else {
            // Were the width 4 and the starting column 3, "xyz" would become "x\nyz": x fills the
            // line, and y starts a new one.
            if (column >= DialogueHost::kLogLineCharacters) {
                piece += u'\n';
                column = 0;
            }
            ++column;
        }
        piece += c;
    }
    return piece;
}

} // namespace

void AirbandTransferHost::setLogText(const QString& text) {
    widgets_.terminalLog->setPlainText(logPiece(text, 0));
    logEndsInCarriageReturn_ = false;
}

// The document breaks a line at a CR LF pair, and at a CR or a LF alone: a
// pair split between two pieces must still break it once.
void AirbandTransferHost::appendLog(const QString& text) {
    QTextDocument* document = widgets_.terminalLog->document();
    QStringView piece(text);
    // Any other change to the document since that CR alters its revision and lets the LF stand.
    if (logEndsInCarriageReturn_ && document->revision() == logRevision_ && piece.startsWith(u'\n'))
        piece = piece.sliced(1);
    if (!piece.isEmpty()) {
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        // lastBlock().length() counts the block's closing separator, hence the minus one, giving
        // the characters already on the last line.
        end.insertText(logPiece(piece, document->lastBlock().length() - 1));
        logEndsInCarriageReturn_ = piece.endsWith(u'\r');
    }
    logRevision_ = document->revision();
}

void AirbandTransferHost::scrollLog(int selectionStart) {
    QPlainTextEdit* log = widgets_.terminalLog;
    QTextCursor cursor = log->textCursor();
    const int end = int(log->document()->characterCount()) - 1;
    // characterCount includes the document's final separator, so end is the position after the
    // last character. The one-character selection is clamped to it, and ensureCursorVisible then
    // scrolls it into view.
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
