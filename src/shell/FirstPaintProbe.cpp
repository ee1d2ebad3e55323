#include "shell/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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
            const auto* widget = qobject_cast<QWidget*>(watched);
            const QSize size = widget ? widget->window()->size() : QSize();
            QTimer::singleShot(0, [size] {
                std::printf("first paint %dx%d\n", size.width(), size.height());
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
