#pragma once
// The recent-files list of the HVN-54 editor: three paths kept in "VRK54" and
// shown as File menu items with shortened captions.

#include "editors/hvn54/AirbandSettings.h"

#include <QChar>
#include <QString>

#include <array>

namespace hvn54 {

// The platform's path separator ("/" here, "\" on Windows).
QChar pathSeparator();

// The caption form of a path: paths of up to 30 characters whole, longer ones as
// their head (up to the first separator from the 4th character on), " ... " and
// a tail starting at a separator, so that the result stays within 31 characters
// where such a tail exists, else the head alone.
QString shortenPath(const QString& path, QChar separator = pathSeparator());

// "&1. ", "&2. " or "&3. " followed by the shortened trimmed path, its "&"
// doubled so that the item shows it.
QString recentFileCaption(int entry, const QString& path);

// The three menu captions (items 1 to 3) after a path was added.
using RecentCaptions = std::array<QString, 3>;

// Puts `path` at the top of the list.  Only entry 1 is compared (trimmed,
// case-sensitive): when it matches nothing changes and the result is false.
// Otherwise entries move down (the oldest drops out), `captions` receives the
// three new item captions, and the result is true (the caller saves).
bool recordRecentFile(AirbandSettings& settings, const QString& path, RecentCaptions& captions);

// Whether a recent-file item with this caption is shown: neither empty nor its
// bare prefix ("&1." and so on) once trimmed.
bool recentCaptionShown(int entry, const QString& caption);

} // namespace hvn54
