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
    // listed with a frequency the list cannot take.  The singular and the
    // plural are each written whole, never put together from pieces.
    static QString channelsNotTaken(int count) {
        if (count == 1)
            return QStringLiteral("1 channel from the radio was not taken: its frequency is not a valid airband "
                                  "frequency. That row is left as it was.");
        return QStringLiteral("%1 channels from the radio were not taken: their frequencies are not valid airband "
                              "frequencies. Those rows are left as they were.")
            .arg(count);
    }
};

} // namespace hvn54
