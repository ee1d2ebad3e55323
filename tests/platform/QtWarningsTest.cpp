// The test programs fail on a Qt warning: Qt goes on after one as if nothing
// had happened, so without the test main's handler the fault it names would
// pass every test.  A warning a test expects by name fails nothing.
#include "support/QtWarnings.h"

#include <QtGlobal>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(QtWarnings, AQtWarningFailsTheTestRunningUnlessExpected) {
    EXPECT_NONFATAL_FAILURE(qWarning("edit: editing failed"), "Qt warned (default): edit: editing failed");
    EXPECT_NONFATAL_FAILURE(qCritical("a critical one"), "a critical one");
    {
        const testsupport::ExpectedQtWarning expected(QStringLiteral("editing failed"));
        qWarning("edit: editing failed");
        EXPECT_EQ(expected.count(), 1);
        EXPECT_NONFATAL_FAILURE(qWarning("another one"), "another one");
    }
    EXPECT_NONFATAL_FAILURE(qWarning("edit: editing failed"), "editing failed");
}

} // namespace
