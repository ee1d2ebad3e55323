#pragma once
// What the serial tests share about the radios' side of the line: the end line
// of a download, written out here rather than by the line writer under test,
// and the wait until a simulated radio's (or unit's) answer can be read.

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

namespace testsupport {

// "300" and 74 blanks: the line after the last channel of a download.
inline const QByteArray kEndLine = QByteArray("300") + QByteArray(74, ' ');

// Waits in real time, at most two seconds, until the simulated `radio` has
// written what it was given to send, so that the port reads it in its next poll.
template <class Radio>
void waitUntilReadable(const Radio& radio) {
    QElapsedTimer waited;
    waited.start();
    while (radio.idle() && waited.elapsed() < 2000) QThread::msleep(1);
}

} // namespace testsupport
