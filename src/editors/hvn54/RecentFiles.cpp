/*
 * Shortens paths for menu captions and keeps the three recent-file entries and their captions in
 * step.
 */
#include "editors/hvn54/RecentFiles.h"

#include "platform/PlainText.h"

#include <QDir>

namespace hvn54 {

QChar pathSeparator() { return QDir::separator(); }

QString shortenPath(const QString& path, QChar separator) {
    const QString t = path.trimmed();
    if (path.size() <= 30) return t;
    // Positions below are 0-based; the head runs to the first separator at or
    // after the 4th character.
    const int k = t.indexOf(separator, 3);
    const QString head = (k < 0 ? QString() : t.left(k + 1)) + QStringLiteral(" ... ");
    // With a 40-character path whose head with " ... " is 11 characters, s = 40 - 30 + 11 = 21.
    // The tail then starts at the first separator from index 20, so it keeps at most 20 characters
    // and the total is at most 31.
    const qsizetype s = t.size() - 30 + head.size(); // 1-based start of the tail search
    if (s < 1) return head;
    const int tail = t.indexOf(separator, s - 1);
    if (tail < 0) return head;
    return head + t.mid(tail);
}

QString recentFileCaption(int entry, const QString& path) {
    return QStringLiteral("&%1. ").arg(entry) + platform::plainMenuText(shortenPath(path.trimmed()));
}

bool recordRecentFile(AirbandSettings& settings, const QString& path, RecentCaptions& captions) {
    const QString added = path.trimmed();
    const QString first = settings.recentFile(1).trimmed();
    const QString second = settings.recentFile(2).trimmed();
    if (added == first) return false;
    // The captions are built from the entries read before the shift, so the old first entry
    // becomes item 2 and the old second becomes item 3.
    captions[2] = recentFileCaption(3, second);
    captions[1] = recentFileCaption(2, first);
    captions[0] = recentFileCaption(1, added);
    settings.recentFiles[3] = settings.recentFiles[2];
    settings.recentFiles[2] = settings.recentFiles[1];
    settings.setRecentFile(1, added);
    return true;
}

bool recentCaptionShown(int entry, const QString& caption) {
    const QString t = caption.trimmed();
    // An empty path gives a caption such as "&2. ", which trims to the bare prefix and counts as
    // not shown.
    return !t.isEmpty() && t != QStringLiteral("&%1.").arg(entry);
}

} // namespace hvn54
