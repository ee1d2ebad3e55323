#pragma once
// How one pattern editor runs the transfer protocol with its radio: message
// texts, prompts, commands and the few rules in which editors differ.  Plain
// data: it is part of the editor's profile and read by the transfer engine.

#include <QByteArray>
#include <QString>

namespace pattern {

// The message texts of one direction.
struct TransferTexts {
    QString portRefused; // the port number was refused
    QString invalidPort; // the port could not be opened
    QString timeout;
    QString complete;
    QString communicationError;
};

// How one editor runs the protocol.  The defaults are the reference editor's.
struct TransferStyle {
    TransferTexts download{QStringLiteral("Download:\r\nOpening COM port Error"), QStringLiteral("Invalid COM Port"),
                           QStringLiteral("Timeout Error"), QStringLiteral("Transfer Complete"),
                           QStringLiteral("Communication Error")};
    TransferTexts upload{QStringLiteral("Upload:\r\nOpening COM port Error"), QStringLiteral("Invalid COM Port"),
                         QStringLiteral("Timeout Error"), QStringLiteral("Transfer Complete"),
                         QStringLiteral("Communication Error")};
    QString noRowsSelected = QStringLiteral("No channels selected for Download!");

    // Shown after "ul" (or before it, see below).
    QString uploadPrompt;
    bool uploadPromptBeforeCommand = false;
    // Shown after the radio-type command and before "dl"; empty for none.
    QString downloadPrompt;
    // Sent paced to start an upload ("ul" CR; some editors add a blank).
    QByteArray uploadCommand = QByteArrayLiteral("ul\r");
    QByteArray downloadCommand = QByteArrayLiteral("dl\r");

    // When the time limit has passed, an answer (ENQ or LF) read in that same
    // poll still counts as a time-out.  Otherwise the answer wins.
    bool lateAnswerIsTimeout = false;

    // A download with fewer marked rows than this shows `tooFewMarkedRows` and
    // ends before the port is touched (0: no such check).
    int minMarkedRows = 0;
    QString tooFewMarkedRows;
};

} // namespace pattern
