#pragma once
// The per-user settings store of both programs: one INI file a user of the
// programs also writes by hand ("vrk_mqb_global2.ini" in the user's
// configuration folder; the application name of a call names the file).  It
// reads and writes the file as platform/files/IniText.h describes, so that a write
// changes its own value's line and nothing else.
//
// A write takes the lock file "<file>.lock" that Qt's own settings take, so
// that the programs' earlier builds, which wrote the file through those, queue
// behind it and it behind them.  It waits for the lock a bounded time only: a
// lock the user can neither take nor remove (another user's, or one in a
// folder the user cannot write) makes the value one that cannot be stored.
// A read takes no lock: the file is only ever replaced whole.  A file whose
// read fails part-way reads as one that holds no value, and is not written.

#include "platform/Services.h"

namespace platform {

class SettingsFileStore : public SettingsStore {
public:
    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) override;
    bool setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;
};

// The settings file of `application`.
QString settingsFile(const QString& application);

// How long a write waits for the lock another writer holds.
inline constexpr int kSettingsLockWaitMs = 2000;

} // namespace platform
