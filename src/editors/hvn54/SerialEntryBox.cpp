#include "SerialEntryBox.h"

#include "AirbandSettings.h"
#include "platform/textbox/FilteredPlainTextEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace hvn54 {
namespace {

bool isEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

} // namespace

QString SerialEntryBox::entryText() const { return platform::plainTextEditText(*this); }

void SerialEntryBox::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(*event) && platform::keyTypesText(*event) && serialNumberCharacters(event->text()) != event->text()) {
        event->accept(); // a character the serial number cannot hold types nothing
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void SerialEntryBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = serialNumberCharacters(event->commitString());
    if (commit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

void SerialEntryBox::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    const QString text = serialNumberCharacters(source->text());
    if (text.isEmpty()) return; // nothing of it can go in: the text stays as it is
    QMimeData kept;
    kept.setText(text);
    QPlainTextEdit::insertFromMimeData(&kept);
}

} // namespace hvn54
