#include "support/PdfPrintouts.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <cmath>

namespace testsupport {

ScopedPrintoutFolder::ScopedPrintoutFolder() : savedHome_(qgetenv("HOME")) {
    qputenv("HOME", home_.path().toLocal8Bit());
}

ScopedPrintoutFolder::~ScopedPrintoutFolder() { qputenv("HOME", savedHome_); }

QDir ScopedPrintoutFolder::folder() const {
    const QDir documents(QDir(home_.path()).filePath(QStringLiteral("Documents")));
    return documents.exists() ? documents : QDir(home_.path());
}

QStringList ScopedPrintoutFolder::pdfFiles() const {
    return folder().entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

namespace {

// The deflated streams of the file that draw a page, in the order they were
// written, which is the order of the pages (embedded fonts carry a /Length1
// and are left out).
QList<QByteArray> pageContents(const QByteArray& pdf) {
    static const QRegularExpression streamStart(QStringLiteral("<<((?:(?!>>).)*)>>\\s*stream\\r?\\n"),
                                                QRegularExpression::DotMatchesEverythingOption);
    QList<QByteArray> pages;
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = streamStart.globalMatch(latin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString dictionary = m.captured(1);
        const qsizetype begin = m.capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        if (!dictionary.contains(QLatin1String("/FlateDecode")) || dictionary.contains(QLatin1String("/Length1")))
            continue;
        // qUncompress wants the size up front; it grows a hint that is too small.
        QByteArray zipped("\0\0\x10\0", 4);
        zipped += pdf.mid(begin, end - begin);
        const QByteArray content = qUncompress(zipped);
        if (content.contains(" cm") && content.contains("BT")) pages << content;
    }
    return pages;
}

// Where the texts of one page stand: the page's scale from device units to
// points ("cm"), and each text object's line start ("Tm", then its first "Td").
QList<double> baselines(const QByteArray& content) {
    QList<double> out;
    QList<double> operands;
    double scale = 1;
    double lineY = 0;
    bool firstMove = false;
    for (const QByteArray& token : content.simplified().split(' ')) {
        bool number = false;
        const double value = token.toDouble(&number);
        if (number) {
            operands << value;
            continue;
        }
        if (token == "cm" && operands.size() >= 6)
            scale = std::abs(operands[operands.size() - 3]);
        else if (token == "BT")
            firstMove = true;
        else if (token == "Tm" && operands.size() >= 6)
            lineY = operands.last();
        else if (token == "Td" && operands.size() >= 2 && firstMove) {
            // Qt's text matrix turns y over: a line lower on the page has a negative move.
            // Runs of one line (a tab splits a line into runs) share its baseline.
            const double baseline = (lineY - operands.last()) * scale;
            if (out.isEmpty() || std::abs(out.last() - baseline) > 0.01) out << baseline;
            firstMove = false;
        }
        operands.clear();
    }
    return out;
}

} // namespace

bool printerInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

QList<QList<double>> pdfTextBaselines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF")) return {};
    QList<QList<double>> pages;
    for (const QByteArray& content : pageContents(pdf)) pages << baselines(content);
    return pages;
}

} // namespace testsupport
