/*
 * Runs the Print command as a two-state toggle: while idle_ is false the serial-number prompt is
 * open, and the menu item and the third toolbar button offer to cancel. The constructor sends
 * double clicks on the prompt, its caption and the entry's viewport through eventFilter, and sends
 * the entry's textChanged to entryChanged. A double click accepts whatever the entry holds.
 * entryChanged accepts once serialEntryRule reports an accepted entry. Either way the number is
 * stored through the settings store, print mode ends, and the printout is built, shown in
 * printoutText and sent line by line to the platform printer after its dialog.
 */
#include "editors/hvn54/AirbandPrintCommand.h"

#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/Printout.h"
#include "editors/hvn54/SerialEntryBox.h"
#include "platform/Services.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace hvn54 {

AirbandPrintCommand::AirbandPrintCommand(const AirbandWidgets& widgets, AirbandSettingsStore& settings,
                                         const AirbandChannelList& channels)
    : widgets_(widgets), settings_(settings), channels_(channels) {
    // A QPlainTextEdit receives its mouse events on its viewport, not on the widget itself, so the
    // viewport is the one filtered.
    for (QWidget* w : {static_cast<QWidget*>(widgets_.serialPrompt),
                       static_cast<QWidget*>(widgets_.serialPromptCaption), widgets_.serialEntry->viewport()})
        w->installEventFilter(this);
    connect(widgets_.serialEntry, &QPlainTextEdit::textChanged, this, [this] { entryChanged(); });
}

void AirbandPrintCommand::takeStoredSerialNumber() {
    // Spaces only: a no-break space is a character of the number.
    serialText_ = trimSpaces(settings_.values().serialNumberText());
}

void AirbandPrintCommand::toggle() {
    if (!idle_) {
        endPrintMode();
        return;
    }
    beginPrintMode();
    showPrompt();
}

void AirbandPrintCommand::beginPrintMode() {
    idle_ = false;
    widgets_.printItem->setText(QStringLiteral("Cancel &Printing"));
    widgets_.setPrintButton(QStringLiteral("cancelprint"), QStringLiteral("Cancel Printing"));
}

void AirbandPrintCommand::endPrintMode() {
    idle_ = true;
    widgets_.printItem->setText(QStringLiteral("&Print"));
    widgets_.serialPrompt->hide();
    widgets_.setPrintButton(QStringLiteral("print"), QStringLiteral("Print"));
}

void AirbandPrintCommand::showPrompt() {
    // The stored number waits in the prompt for the user: it is accepted only
    // by a double click or once the user has changed it.
    QPlainTextEdit* entry = widgets_.serialEntry;
    // Both fields are set before setPlainText because setPlainText fires textChanged at once, and
    // entryChanged must already treat that text as the editor's own rather than the user's.
    promptFilled_ = true;
    promptFilledWith_ = serialText_;
    if (!serialText_.isEmpty()) {
        widgets_.serialPrompt->show();
        widgets_.serialPrompt->raise();
        entry->setPlainText(serialText_);
        showPromptFromItsFirstLine();
        entry->setFocus();
        entry->moveCursor(QTextCursor::End);
    } else {
        entry->clear();
        showPromptFromItsFirstLine();
        widgets_.serialPrompt->show();
        widgets_.serialPrompt->raise();
        entry->setFocus();
    }
}

void AirbandPrintCommand::showPromptFromItsFirstLine() {
    // The Enter that ended the last entry scrolled the one-line box down to the
    // line it opened, and new text does not scroll it back: the prompt would
    // show nothing of what it holds or of what is typed.
    widgets_.serialEntry->verticalScrollBar()->setValue(0);
}

void AirbandPrintCommand::storeSerialNumber() { settings_.storeSerialNumber(serialText_); }

void AirbandPrintCommand::acceptPrompt() {
    // A double click that comes after print mode has ended does nothing.
    if (idle_) return;
    serialText_ = widgets_.serialEntry->entryText();
    widgets_.serialPrompt->hide();
    storeSerialNumber();
    endPrintMode();
    printChannelList();
}

void AirbandPrintCommand::entryChanged() {
    const QString text = widgets_.serialEntry->entryText();
    // Text that still equals what showPrompt put there only updates the echo with its last
    // character. For example, a stored "AB12" echoes "2" and prints nothing until the user double
    // clicks or edits it.
    if (promptFilled_ && text == promptFilledWith_) {
        if (!text.isEmpty()) widgets_.serialEcho->setText(QString(text.back()));
        return;
    }
    promptFilled_ = false;
    if (idle_) return; // the prompt is closed
    const SerialEntry entry = serialEntryRule(text);
    if (!entry.changed) return;
    widgets_.serialEcho->setText(entry.lastCharacter);
    if (!entry.accepted) return;
    serialText_ = entry.serialText;
    storeSerialNumber();
    endPrintMode();
    widgets_.serialPrompt->hide();
    printChannelList();
}

void AirbandPrintCommand::printChannelList() {
    const QString text =
        printoutText(serialText_, platform::services().clock->now(), channels_.rowTexts(), channels_.channelCount());
    widgets_.printoutText->clear();
    widgets_.printoutText->setPlainText(text);

    platform::Printer& printer = *platform::services().printer;
    printerDialog_.cancelError = true;
    // When the dialog is cancelled, the printout stays in printoutText and only endDoc reaches the
    // printer.
    if (!printerDialog_.showPrinter()) {
        printer.endDoc();
        return;
    }
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontSize(10);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The printout's lines end in CR LF, so a closing CR LF leaves an empty last piece, which is
    // dropped here. For example, "A\r\nB\r\n" prints two lines, not three.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) printer.printLine(line);
    printer.endDoc();
}

bool AirbandPrintCommand::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    acceptPrompt();
    return true;
}

} // namespace hvn54
