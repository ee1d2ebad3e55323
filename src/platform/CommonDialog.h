#pragma once
#include <QString>

namespace platform {

// One window's file/print dialog with the members the editors use.  fileName
// keeps the last name chosen from one dialog to the next.
class CommonDialog {
public:
    QString filter;
    QString fileName;
    QString dialogTitle;
    bool cancelError = false;

    // Each returns false when the user cancelled while cancelError is true (the
    // "cancel error" the callers treat as an error).  A cancel with cancelError
    // false returns true and leaves fileName empty.  showSave asks before a file
    // that exists is replaced; "no" goes back to the dialog with that name.
    bool showSave();
    bool showOpen();
    bool showPrinter();
};

} // namespace platform
