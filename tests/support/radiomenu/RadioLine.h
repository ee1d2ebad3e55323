#pragma once
// The line from the simulated radio to the PC: what the radio sends arrives at
// once, or, for a slow radio, a character at a time, and a radio may pause
// before the first `pauseBefore` of each of its answers.  Times are the
// caller's (a virtual clock in tests).

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <optional>

namespace radiomenu {

class RadioLine {
public:
    qint64 msPerChar = 0;
    QByteArray pauseBefore;
    qint64 pauseMs = 0;

    // Puts an answer on the line after what was sent before it.
    void put(const QByteArray& text, qint64 nowMs) {
        qint64 at = std::max(nowMs, freeAtMs_);
        const qsizetype pauseAt = pauseBefore.isEmpty() ? -1 : text.indexOf(pauseBefore);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i == pauseAt) at += pauseMs;
            at += msPerChar;
            line_.append(OnTheLine{text[i], at});
        }
        freeAtMs_ = at;
    }

    // What has reached the other end by `nowMs`.
    QByteArray take(qint64 nowMs) {
        QByteArray arrived;
        qsizetype n = 0;
        while (n < line_.size() && line_[n].atMs <= nowMs) arrived += line_[n++].byte;
        line_.remove(0, n);
        return arrived;
    }

    // When the next character arrives, if one is on its way.
    std::optional<qint64> nextAtMs() const {
        if (line_.isEmpty()) return std::nullopt;
        return line_.first().atMs;
    }

private:
    struct OnTheLine {
        char byte = 0;
        qint64 atMs = 0;
    };
    QList<OnTheLine> line_;
    qint64 freeAtMs_ = 0;
};

} // namespace radiomenu
