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
};

} // namespace hvn54
