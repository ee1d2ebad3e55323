#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace shell {
namespace {

class FirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window is painted whole in one go: once the event loop runs
        // again, every widget of the first painted window has been drawn.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("first paint\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

void armFirstPaintProbe() {
    if (qEnvironmentVariableIsEmpty(kFirstPaintProbeVariable)) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

} // namespace shell
