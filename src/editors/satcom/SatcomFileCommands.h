#pragma once
// The toolbar's Open File and Save File: "*.944" files through the common
// dialog, which remembers the last name.  A cancel is no error; a failed save
// keeps the old file, and a failed save or open says so in a message.

#include "editors/satcom/SatcomRows.h"
#include "platform/CommonDialog.h"

#include <QString>

namespace satcom {

class SatcomFileCommands {
public:
    explicit SatcomFileCommands(SatcomRows& rows) : rows_(rows) {}

    void open();
    void save();
    platform::CommonDialog& fileDialog() { return fileDialog_; }

private:
    // Filter, the last name up to its first ".", title; a cancel is an error.
    void prepareFileDialog(const QString& title);

    SatcomRows& rows_;
    platform::CommonDialog fileDialog_;
};

} // namespace satcom
