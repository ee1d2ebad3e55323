#pragma once
// Google Test printers for Qt's texts: a failed comparison of texts or of
// lists of names shows them as quoted strings instead of the bytes of the
// objects.  A printer counts only where a comparison is compiled after it, so
// the test support library puts this header in front of every source that
// links it (see tests/support/CMakeLists.txt).  It declares them only, with
// Qt's forward declarations: it comes before every source, the sources that
// use no Qt text included, and the definitions are in QtPrinters.cpp.

#include <QtCore/qcontainerfwd.h>

#include <iosfwd>

QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);

QT_END_NAMESPACE
