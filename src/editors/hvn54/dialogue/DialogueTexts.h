#pragma once
// The texts the radio dialogue shows in its message boxes and status line.

#include <QString>

namespace hvn54 {

struct DialogueTexts {
    static inline const QString invalidPort = QStringLiteral("Invalid COM Port");
    static inline const QString communicationError = QStringLiteral("Communication Error");
    static inline const QString timeout = QStringLiteral("Serial portTimeout Error");
    static inline const QString downloadCompleted = QStringLiteral("Download Completed. Power Radio OFF / ON.");
    static inline const QString uploadCompleted = QStringLiteral("Upload Completed");
    static inline const QString wrongFrequency = QStringLiteral("Wrong Frequency!");

    // After an upload that left rows alone: how many channels the radio
    // listed with a frequency the list cannot take.
    static QString channelsNotTaken(int count) {
        const bool one = count == 1;
        return QStringLiteral("%1 %2 from the radio %3 not taken: %4 not %5. %6 left as %7.")
            .arg(QString::number(count), one ? QStringLiteral("channel") : QStringLiteral("channels"),
                 one ? QStringLiteral("was") : QStringLiteral("were"),
                 one ? QStringLiteral("its frequency is") : QStringLiteral("their frequencies are"),
                 one ? QStringLiteral("a valid airband frequency") : QStringLiteral("valid airband frequencies"),
                 one ? QStringLiteral("That row is") : QStringLiteral("Those rows are"),
                 one ? QStringLiteral("it was") : QStringLiteral("they were"));
    }
};

} // namespace hvn54
