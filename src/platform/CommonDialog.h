#pragma once
#include <QString>

namespace platform {

// One window's file/print dialog with the members the editors use.  FileName
// keeps the last name chosen from one dialog to the next.
class CommonDialog {
public:
    QString Filter;
    QString FileName;
    QString DialogTitle;
    bool CancelError = false;

    // Each returns false when the user cancelled while CancelError is true (the
    // "cancel error" the callers treat as an error).  A cancel with CancelError
    // false returns true and leaves FileName empty.  showSave asks before a file
    // that exists is replaced; "no" goes back to the dialog with that name.
    bool showSave();
    bool showOpen();
    bool showPrinter();
};

} // namespace platform
