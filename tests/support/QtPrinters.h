#pragma once
// Google Test printers for Qt's texts: a failed comparison of texts or of
// lists of names shows them as quoted strings instead of the bytes of the
// objects.  A printer counts only where a comparison is compiled after it, so
// the test support library puts this header in front of every source that
// links it (see tests/support/CMakeLists.txt).

#include <QString>
#include <QStringList>

#include <gtest/gtest-printers.h>

#include <ostream>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* os) { *os << ::testing::PrintToString(text.toStdString()); }

inline void PrintTo(const QStringList& texts, std::ostream* os) {
    std::vector<std::string> strings;
    strings.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) strings.push_back(text.toStdString());
    *os << ::testing::PrintToString(strings);
}

QT_END_NAMESPACE
