#pragma once
// The serial-number prompt's text box.  Whatever way text comes in (typed,
// pasted, middle-clicked, dropped, or composed by an input method) it takes
// only the serial number's characters (isSerialNumberCharacter) and the line
// break of Enter, which ends the entry.  Keys that type no text (caret
// movement, Backspace, Delete, the clipboard keys) work as in any box.

#include "platform/textbox/FilteredPlainTextEdit.h"

#include <QString>

namespace hvn54 {

class SerialEntryBox : public platform::FilteredPlainTextEdit {
public:
    explicit SerialEntryBox(QWidget* parent = nullptr);

    // The text as typed: each line break as "\n", every other character as
    // it stands (a no-break space stays one).
    QString entryText() const { return text(); }
};

} // namespace hvn54
