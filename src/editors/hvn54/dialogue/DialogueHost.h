#pragma once
// What the airband dialogue needs of the editor window, and nothing more: the
// serial port, the channel list, the terminal log, the status line, the
// transfer commands and the message boxes.  The editor's transfer host
// implements it with the window's controls; tests implement it with plain
// members.

#include "editors/hvn54/AirbandCheck.h"
#include "platform/serial/SerialControl.h"

#include <QString>

namespace hvn54 {

class DialogueHost {
public:
    virtual ~DialogueHost() = default;

    // ---- serial port ---------------------------------------------------------
    virtual platform::SerialControl& serialPort() = 0;
    // The port chosen in the Com Port menu (never 0).
    virtual int portNumber() const = 0;

    // ---- channel list --------------------------------------------------------
    // True in 1-channel mode; read once at the start of each transfer.
    virtual bool singleChannel() const = 0;
    // The frequency text of row 1..6 as it stands now.
    virtual QString rowText(int row) const = 0;
    // The airband frequency check of the list.
    virtual AirbandCheck checkFrequency(const QString& text) = 0;
    // Writes row 1..6 with a checked frequency and its channel kind.
    virtual void setRow(int row, const QString& text, bool wide) = 0;
    // Gives the list the focus and selects row 1..6 (the channel being written).
    virtual void selectRow(int row) = 0;
    // After the last channel: deselects the row and gives the window the focus.
    virtual void endRowSelection() = 0;

    // ---- terminal log ----------------------------------------------------------
    // The log lies out of sight, but the window lays out what it holds, and a
    // radio may flood the line with more than a terminal could show: the log
    // keeps the tail of what it is given, at most kLogLines lines, a line
    // broken where it reaches kLogLineCharacters.
    static constexpr int kLogLineCharacters = 256;
    static constexpr int kLogLines = 256;
    // The most characters the log holds, each line's end counted.
    static constexpr int kLogMostCharacters = kLogLines * (kLogLineCharacters + 1);

    virtual void setLogText(const QString& text) = 0;
    // Adds the radio's text to the end of the log as it arrives; the log reads
    // as if the whole text had been set at once, also where a piece ends
    // between a CR and its LF.
    virtual void appendLog(const QString& text) = 0;
    // Selection start set to `selectionStart` (past the end = the end), length 1.
    virtual void scrollLog(int selectionStart) = 0;

    // ---- status line ---------------------------------------------------------
    virtual void setStatusCaption(const QString& text) = 0;
    virtual void setStatusVisible(bool visible) = 0;
    // True: the status line in the system menu-text colour (its colour noted
    // first); false: the noted colour back.
    virtual void setStatusHighlight(bool on) = 0;
    // The heading over the list shares the status line's place.
    virtual void setHeadingVisible(bool visible) = 0;
    // The seconds of the radio's memory write, kept beside the status line.
    virtual void setEepromCountText(const QString& text) = 0;

    // ---- commands, busy, messages -------------------------------------------
    // Toolbar "print", "upload", "download" and the Upload and Download items.
    virtual void enableTransferCommands(bool enable) = 0;
    // The transfer's reason of `busy` (the About panel keeps its own).
    virtual void setTransferBusy(bool busy) = 0;
    // An OK-only box titled "Chanmira".
    virtual void showMessage(const QString& text) = 0;
    // Called once when a transfer has ended, after everything else.
    virtual void transferEnded() {}
};

} // namespace hvn54
