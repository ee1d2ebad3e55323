#include "support/QtWarnings.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

// What the offscreen platform prints for what it has not: no window stacking,
// no keyboard grab (a popup list grabs it), no size hints for a window
// manager.  Nothing of the program is amiss there; the same calls under X do
// what they say.
bool offscreenLacks(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support "));
}

std::mutex& expectedLock() {
    static std::mutex lock;
    return lock;
}

std::vector<ExpectedQtWarning*>& expectedWarnings() {
    static std::vector<ExpectedQtWarning*> expected;
    return expected;
}

QtMessageHandler previousHandler = nullptr;

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Every message still reaches the output as before, beside the failure.
    previousHandler(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) return;
    if (offscreenLacks(message)) return;
    {
        const std::lock_guard<std::mutex> hold(expectedLock());
        for (ExpectedQtWarning* expected : expectedWarnings())
            if (expected->take(message)) return;
    }
    ADD_FAILURE() << "Qt warned (" << (context.category ? context.category : "no category")
                  << "): " << message.toStdString();
}

} // namespace

void failOnQtWarnings() {
    if (!previousHandler) previousHandler = qInstallMessageHandler(failOnWarning);
}

ExpectedQtWarning::ExpectedQtWarning(QString text) : text_(std::move(text)) {
    const std::lock_guard<std::mutex> hold(expectedLock());
    expectedWarnings().push_back(this);
}

ExpectedQtWarning::~ExpectedQtWarning() {
    const std::lock_guard<std::mutex> hold(expectedLock());
    auto& expected = expectedWarnings();
    expected.erase(std::remove(expected.begin(), expected.end(), this), expected.end());
}

bool ExpectedQtWarning::take(const QString& message) {
    if (!message.contains(text_)) return false;
    ++count_;
    return true;
}

} // namespace testsupport
