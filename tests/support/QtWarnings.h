#pragma once
// Qt's warnings as test failures.  Qt warns where a program uses it against
// its rules (an item view's editor closed a second time, an edit asked of a
// cell the view opens none on) and then goes on as if nothing happened, so no
// assertion would see it.  The test main turns every Qt warning, and every
// critical message, into a failure of the test running, the message in it,
// but for the few the offscreen platform prints for what it lacks (see
// QtWarnings.cpp).  A test that provokes a warning on purpose names it with an
// ExpectedQtWarning for as long as it may come.

#include <QString>

#include <atomic>

namespace testsupport {

// Puts the handler in place (the test main does, once its QApplication
// stands): from then on a Qt warning fails the test running.
void failOnQtWarnings();

// While it lives, a Qt warning that contains `text` fails no test: it is
// counted instead.
class ExpectedQtWarning {
public:
    explicit ExpectedQtWarning(QString text);
    ~ExpectedQtWarning();
    ExpectedQtWarning(const ExpectedQtWarning&) = delete;
    ExpectedQtWarning& operator=(const ExpectedQtWarning&) = delete;

    // The warnings it has taken.
    int count() const { return count_; }
    // Takes the warning `message` if it is the one expected.
    bool take(const QString& message);

private:
    const QString text_;
    std::atomic<int> count_ = 0;
};

} // namespace testsupport
