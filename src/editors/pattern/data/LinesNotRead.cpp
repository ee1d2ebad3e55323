#include "editors/pattern/data/LinesNotRead.h"

#include <QStringList>

namespace pattern {

namespace {

// Lines whose values the band cannot take.
QString refusedSentences(int count, LineSource source) {
    if (source == LineSource::File) {
        if (count == 1)
            return QStringLiteral("1 channel line of the file was not read: a frequency, tone, code or scan field in "
                                  "it is not valid for its band. That channel is left as it was.");
        return QStringLiteral("%1 channel lines of the file were not read: a frequency, tone, code or scan field in "
                              "each is not valid for their band. Those channels are left as they were.")
            .arg(count);
    }
    if (count == 1)
        return QStringLiteral("1 channel line from the radio was not read: a frequency, tone, code or scan field in "
                              "it is not valid for its band. That channel is left as it was.");
    return QStringLiteral("%1 channel lines from the radio were not read: a frequency, tone, code or scan field in "
                          "each is not valid for their band. Those channels are left as they were.")
        .arg(count);
}

// Lines of channels the band (or model) does not have.  The band of an
// upload is the one its lines belong to; what the user can still choose is
// the model (the editor, or one of two models of the same band).
QString noSuchRowSentences(int count, LineSource source, const QString& bandLabel) {
    if (source == LineSource::File) {
        if (count == 1)
            return QStringLiteral("1 channel line of the file was not read: it names a channel that %1 does not have.")
                .arg(bandLabel);
        return QStringLiteral("%1 channel lines of the file were not read: they name channels that %2 does not have.")
            .arg(count)
            .arg(bandLabel);
    }
    if (count == 1)
        return QStringLiteral("1 channel line from the radio was not read: it names a channel that %1 does not have. "
                              "Choose the model of the radio and upload again.")
            .arg(bandLabel);
    return QStringLiteral("%1 channel lines from the radio were not read: they name channels that %2 does not have. "
                          "Choose the model of the radio and upload again.")
        .arg(count)
        .arg(bandLabel);
}

// Nothing was stored: said first, since the counts that follow may cover only
// some of the lines (the rest name no row).
QString noneStoredSentences(LineSource source) {
    if (source == LineSource::File)
        return QStringLiteral("No channel was read from the file. Every channel is left as it was.");
    return QStringLiteral("No channel was read from the radio. Every channel is left as it was.");
}

} // namespace

QString linesNotReadMessage(const LinesNotRead& notRead, LineSource source, const QString& bandLabel) {
    QStringList sentences;
    if (notRead.noneStored) sentences << noneStoredSentences(source);
    if (notRead.refused > 0) sentences << refusedSentences(notRead.refused, source);
    if (notRead.noSuchRow > 0) sentences << noSuchRowSentences(notRead.noSuchRow, source, bandLabel);
    return sentences.join(QLatin1Char(' '));
}

} // namespace pattern
