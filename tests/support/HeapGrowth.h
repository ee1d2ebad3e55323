#pragma once
// How the heap grows over many repetitions of one user action, for tests that
// hold memory flat: the bytes in use are read after 20, 60 and 100 rounds, so
// the start-up caches that fill in the first rounds count for nothing and a
// leak shows as the same growth in both later stretches.  Also the answers a
// user gives the program's real file dialogs and their replace question.
//
// Qt's caches fill while a window is drawn: a dialog answered before it was
// ever painted hides what a user's dialog holds, so each dialog is answered
// only once it has been painted.
//
// A test that measures with heapGrowthOver100 is named "...OverAHundredRounds",
// and runs in the plain tree only (cmake/ChanmiraTesting.cmake): under the
// sanitizers it would measure their allocator and its quarantine rather than
// the program, and LeakSanitizer watches that tree for leaks instead.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps the count (its header does not come with
// every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace testsupport {

// Bytes the program holds on the heap now.
inline long long heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

struct HeapGrowth {
    long long early = 0; // bytes gained over rounds 21 to 60
    long long late = 0;  // bytes gained over rounds 61 to 100
    // Flat: the late stretch gains less than `slackPerRound` bytes a round,
    // or at most half of what the early one gained (a cache settling).
    bool flat(long long slackPerRound) const { return late <= 40 * slackPerRound || 2 * late <= early; }
    // The figures for a failure message.
    std::string describe() const {
        std::ostringstream text;
        text << "rounds 21-60: " << early << " bytes (" << early / 40 << " a round), 61-100: " << late << " bytes ("
             << late / 40 << " a round)";
        return text.str();
    }
};

inline HeapGrowth heapGrowthOver100(const std::function<void()>& round) {
    long long at20 = 0, at60 = 0;
    for (int i = 1; i <= 100; ++i) {
        round();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i == 20) at20 = heapInUse();
        if (i == 60) at60 = heapInUse();
    }
    return {at60 - at20, heapInUse() - at60};
}

// While it lives, answers every file dialog the program opens with `answer`
// (an empty one cancels) and every question with Yes, each once it has been
// painted.
class FileDialogAnswers : public QObject {
public:
    FileDialogAnswers() {
        QCoreApplication::instance()->installEventFilter(this);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal != painted_) return;
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (answer.isEmpty()) {
                    dialog->reject();
                } else {
                    // The dialog leaves the name box alone while the box has the focus.
                    if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
                    dialog->selectFile(answer);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->done(QMessageBox::Yes);
            }
        });
        timer_.start(1);
    }
    QString answer;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window == QApplication::activeModalWidget()) painted_ = window;
        }
        return false;
    }

private:
    QTimer timer_;
    QPointer<QWidget> painted_; // the last dialog painted while it was in front
};

} // namespace testsupport
