/*
 * Defines the Google Test printers: each turns Qt text into std::string and hands it to Google
 * Test's own printer, which quotes it.
 */
#include "QtPrinters.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest-printers.h>

#include <ostream>
#include <string>
#include <vector>

// Declared in Qt's namespace, beside QString, so that Google Test's argument-dependent lookup
// finds these overloads.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* os) { *os << ::testing::PrintToString(text.toStdString()); }

void PrintTo(const QStringList& texts, std::ostream* os) {
    std::vector<std::string> strings;
    strings.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) strings.push_back(text.toStdString());
    *os << ::testing::PrintToString(strings);
}

QT_END_NAMESPACE
