#pragma once
// Text from outside (settings, file names, what a radio or unit sends) put
// where Qt reads marks of its own, so that it shows as it stands.  Labels and
// message boxes take such text with Qt::PlainText; captions and menu items
// have no such setting and take it through these.

#include <QString>

namespace platform {

// For a window caption: Qt reads "[*]" there as the place of the unsaved-edits
// mark and drops it; doubled, it shows as written.
inline QString plainCaptionText(const QString& text) {
    return QString(text).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

// For a menu item: "&" marks the item's shortcut letter; doubled, it shows as
// written.
inline QString plainMenuText(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace platform
