#pragma once
// The editor's settings as it keeps them: read once at start-up, changed only
// through the operations below, and written whole after each change.  A write
// that fails leaves the values in force for this run only.

#include "editors/hvn54/AirbandSettings.h"
#include "editors/hvn54/RecentFiles.h"

#include <QString>

#include <optional>

namespace hvn54 {

class AirbandSettingsStore {
public:
    // Reads the file at `path`.  A missing, empty or unreadable file (or one
    // never written) is a first run: the first-run values are written at once.
    void load(const QString& path);

    const AirbandSettings& values() const { return settings_; }

    void storePortPosition(int position);
    void storeChannelCount(int count);
    void storeSerialNumber(const QString& text);
    // Puts `path` first in the recent files and returns the three captions of
    // the File menu's items; nothing when it was first already.
    std::optional<RecentCaptions> addRecentFile(const QString& path);

private:
    void save();

    AirbandSettings settings_;
    QString path_;
};

} // namespace hvn54
