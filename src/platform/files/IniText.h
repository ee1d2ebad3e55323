#pragma once
// The per-user settings file is the user's text: values are read as they are
// written, and a change of one value changes that value's line alone.
//
// A line holds a section head ("[radiotype]"), an entry ("radio=2"), or
// something no reader takes (a blank line, a comment after ";" or "#", text
// without "=").  Section names and keys are matched exactly, without the
// blanks around them.  A value is the text after the first "=" without the
// blanks around it and without one pair of double quotes around the whole
// ("COM1=\"/dev/a,b\"" is "/dev/a,b"); nothing else in it is read as a mark:
// commas, a leading "@", backslashes stand as written.  Where a key, or its
// section, appears more than once, the last entry counts.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// The value of `key` in `section` of the settings text; nothing when the text
// holds no such entry.
std::optional<QString> iniValue(QByteArrayView text, const QString& section, const QString& key);

// The settings text with `key` of `section` set to `value`: the line of the
// entry that counts is rewritten (what stands before its value kept), or a new
// entry goes after the last line of the section's last head (or a new section
// at the end of the text); every other byte stays as it was and in its place.
// Lines end as the text's first line ends.  Nothing when the value cannot be
// written so that it reads back as given (it holds a line end, or the key or
// section cannot stand in a line of its own).
std::optional<QByteArray> withIniValue(QByteArrayView text, const QString& section, const QString& key,
                                       const QString& value);

} // namespace platform
