#include "editors/hvn54/ChannelFile54.h"

#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/RecentFiles.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/SmallFile.h"

#include <optional>

namespace hvn54 {
QString bandText(bool wide) { return wide ? QStringLiteral("W") : QStringLiteral("N"); }

QList<AirbandRow> parseChannelFile(const QByteArray& contents, int n) {
    QList<AirbandRow> rows;
    const QString text = trimSpaces(QString::fromLatin1(contents.left(kChannelFileReadLimit)));
    if (text.isEmpty()) return rows;
    int start = 0; // 0-based
    for (int i = 0; i < n; ++i) {
        const int cr = text.indexOf(QLatin1Char('\r'), start);
        const QString candidate = text.mid(start, 7);
        const AirbandCheck check = checkAirbandFrequency(candidate);
        if (!check) break;
        rows.append({airbandRowForm(candidate), check.wide});
        // The next line starts two characters after the CR; without one, the
        // search resumes at the second character of the text.
        start = (cr < 0 ? -1 : cr) + 2;
    }
    return rows;
}

QByteArray channelFileBytes(const QStringList& rows, int n) {
    QByteArray bytes;
    for (int i = 0; i < n && i < rows.size(); ++i) {
        bytes.append(rows[i].toLatin1());
        bytes.append("\r\n");
    }
    return bytes;
}

bool readChannelFileStart(const QString& path, QByteArray& contents) {
    // Opened without waiting and judged once open, so that a FIFO put in the
    // file's place after it was chosen is refused instead of waited on.
    const std::optional<QByteArray> head = platform::readFileHead(path, kChannelFileReadLimit);
    if (!head) return false;
    contents = *head;
    return true;
}

platform::WriteResult writeWholeFile(const QString& path, const QByteArray& contents) {
    return platform::writeFileAtomically(path, contents);
}

QString fileBaseName(const QString& path) {
    const int sep = path.lastIndexOf(pathSeparator());
    return sep < 0 ? path : path.mid(sep + 1);
}

QString presetFileName(const QString& name) {
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace hvn54
