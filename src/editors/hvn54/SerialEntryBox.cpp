/*
 * Feeds every incoming text through the serial-number character filter and turns Enter into a
 * trailing line break.
 */
#include "editors/hvn54/SerialEntryBox.h"

#include "editors/hvn54/AirbandSettings.h"
#include "platform/textbox/WindowKeys.h"

#include <QKeyEvent>

namespace hvn54 {

SerialEntryBox::SerialEntryBox(QWidget* parent)
    : platform::FilteredPlainTextEdit([](const QString& text) { return serialNumberCharacters(text); }, parent) {}

void SerialEntryBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || isReadOnly() || platform::isWindowKey(event)) {
        FilteredPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // The break always goes at the end, so that it is the text's last character, which
    // serialEntryRule tests.
    moveCursor(QTextCursor::End);
    insertPlainText(QStringLiteral("\n"));
}

} // namespace hvn54
