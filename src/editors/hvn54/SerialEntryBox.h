#pragma once
// The serial-number prompt's text box.  Whatever way text comes in (typed,
// pasted, middle-clicked, dropped, or composed by an input method) it takes
// only the serial number's characters (isSerialNumberCharacter).  Enter ends
// the entry wherever the caret stands: it puts its line break after the
// whole text, where the prompt's rule finds it.  Keys that type no text
// (caret movement, Backspace, Delete, the clipboard keys) work as in any box.

#include "platform/textbox/FilteredPlainTextEdit.h"

#include <QString>

namespace hvn54 {

class SerialEntryBox : public platform::FilteredPlainTextEdit {
public:
    explicit SerialEntryBox(QWidget* parent = nullptr);

    // The text as typed: each line break as "\n", every other character as
    // it stands (a no-break space stays one).
    QString entryText() const { return text(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace hvn54
