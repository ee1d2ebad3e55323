#pragma once
// The per-user settings store of both programs: one INI file a user of the
// programs also writes by hand ("vrk_mqb_global2.ini" in the user's
// configuration folder; the application name of a call names the file).  It
// reads and writes the file as platform/files/IniText.h describes, so that a write
// changes its own value's line and nothing else, and stores it as every file
// is stored (platform/files/AtomicWrite.h): through a link the user may
// follow, to a file already there or not yet made.
//
// A write takes the lock file "<file>.lock" that Qt's own settings take, so
// that the programs' earlier builds, which wrote the file through those, queue
// behind it and it behind them.  It waits for the lock a bounded time only: a
// lock another program holds past that makes the value one that cannot be
// stored, the store "in use".  A folder the user cannot write refuses at once.
// A read takes no lock: the file is only ever replaced whole.  A file whose
// read fails part-way reads as one that holds no value, and is not written.
// A file of more than kMaxSettingsBytes is no settings file the programs keep:
// it reads as one that holds no value, and is not written either.

#include "platform/Services.h"

namespace platform {

class SettingsFileStore : public SettingsStore {
public:
    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) override;
    WriteResult setValue(const QString& application, const QString& section, const QString& key,
                         const QString& value) override;
    QString location(const QString& application) override;
};

// The settings file of `application`.
QString settingsFile(const QString& application);

// How long a write waits for the lock another writer holds.
inline constexpr int kSettingsLockWaitMs = 2000;

// The longest settings file read or written; the programs write a few short
// lines, and a user's own notes fit many times over.
inline constexpr qint64 kMaxSettingsBytes = 64 * 1024;

} // namespace platform
