#pragma once
// The records and columns the channel line tests build and look at, shared by
// the tests of the writer and of the reader.

#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QByteArray>

namespace patterntest {

inline pattern::ChannelRecord channel(const char* description, const char* rx, const char* tx, qint16 scanBits,
                                      qint16 mode, qint16 rxTone = 63, qint16 txTone = 63, qint16 rxCode = 0,
                                      qint16 txCode = 0) {
    pattern::ChannelRecord r;
    r.description = pattern::FieldText(description);
    r.rxFreq = pattern::FieldText(rx);
    r.txFreq = pattern::FieldText(tx);
    r.scanBits = scanBits;
    r.mode = mode;
    r.rxTone = rxTone;
    r.txTone = txTone;
    r.rxCode = rxCode;
    r.txCode = txCode;
    return r;
}

// 1-based columns of a line.
inline QByteArray cols(const QByteArray& line, int first, int last) { return line.mid(first - 1, last - first + 1); }

inline const pattern::EditorProfile& k644() { return klx644::klx644Profile(); }

} // namespace patterntest
