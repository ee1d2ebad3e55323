/*
 * Holds the single AirbandSettings value and its file path. load reads it once, and each store
 * method changes one field and then saves the whole record.
 */
#include "editors/hvn54/AirbandSettingsStore.h"

namespace hvn54 {

void AirbandSettingsStore::load(const QString& path) {
    path_ = path;
    // The result is ignored: a failed read leaves the cleared settings, whose port index 0 marks a
    // first run.
    readSettingsFile(path_, settings_);
    if (settings_.portMenuIndex == 0) {
        settings_.applyFirstRun();
        save();
    }
}

void AirbandSettingsStore::storePortPosition(int position) {
    settings_.portMenuIndex = static_cast<qint16>(position);
    save();
}

void AirbandSettingsStore::storeChannelCount(int count) {
    settings_.channelCount = static_cast<qint16>(count);
    save();
}

void AirbandSettingsStore::storeSerialNumber(const QString& text) {
    settings_.setSerialNumberText(text);
    save();
}

std::optional<RecentCaptions> AirbandSettingsStore::addRecentFile(const QString& path) {
    RecentCaptions captions;
    if (!recordRecentFile(settings_, path, captions)) return std::nullopt;
    save();
    return captions;
}

void AirbandSettingsStore::save() { writeSettingsFile(path_, settings_); }

} // namespace hvn54
