#pragma once
// What the serial tests share about the radios' side of the line: the end line
// of a download, written out here rather than by the line writer under test,
// the channel lines the tests' radios send, built on lines written out in
// full, and the wait until a simulated radio's (or unit's) answer can be read.

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

namespace testsupport {

// "300" and 74 blanks: the line after the last channel of a download.
inline const QByteArray kEndLine = QByteArray("300") + QByteArray(74, ' ');

// The three-digit number of row `row` (0-based) at the head of its line: "001".
inline QByteArray channelNumber(int row) { return QByteArray::number(row + 1).rightJustified(3, '0'); }

// A radio's channel line from `line`, a line written out in full for another
// channel: its first three characters become `label` ("001", "GD1") and the
// ten after the blank `description`, padded with blanks.
inline QByteArray channelLine(QByteArray line, const QByteArray& label, const QByteArray& description) {
    line.replace(0, 3, label);
    line.replace(4, 10, description.leftJustified(10, ' ', true));
    return line;
}

// Waits in real time, at most two seconds, until the simulated `radio` has
// written what it was given to send, so that the port reads it in its next poll.
template <class Radio>
void waitUntilReadable(const Radio& radio) {
    QElapsedTimer waited;
    waited.start();
    while (radio.idle() && waited.elapsed() < 2000) QThread::msleep(1);
}

} // namespace testsupport
