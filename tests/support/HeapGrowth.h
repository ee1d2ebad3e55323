#pragma once
// How the heap grows over many repetitions of one user action, for tests that
// hold memory flat: the bytes in use are read after 20, 60 and 100 rounds, so
// the start-up caches that fill in the first rounds count for nothing and a
// leak shows as the same growth in both later stretches.  Also the answers a
// user gives the program's real file dialogs and their replace question.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstddef>
#include <functional>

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
// (an empty one cancels) and every question with Yes.
class FileDialogAnswers {
public:
    FileDialogAnswers() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (answer.isEmpty()) {
                    dialog->reject();
                } else {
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

private:
    QTimer timer_;
};

} // namespace testsupport
