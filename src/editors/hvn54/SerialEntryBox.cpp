#include "SerialEntryBox.h"

#include "AirbandSettings.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace hvn54 {
namespace {

// Whether the box would put the key's text into its document: Qt's text
// boxes type a tab and printable text, and nothing while Ctrl (or Ctrl and
// Shift) alone is held.
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    const QChar c = text.front();
    return c == QLatin1Char('\t') || c.isPrint() || c.category() == QChar::Other_Format ||
           c.category() == QChar::Other_PrivateUse || c.isSurrogate();
}

bool isEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

} // namespace

QString SerialEntryBox::entryText() const {
    // The plain text would show a no-break space as a space.
    QString text = document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return text;
}

void SerialEntryBox::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(*event) && typesText(*event) && serialNumberCharacters(event->text()) != event->text()) {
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
