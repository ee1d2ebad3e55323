#pragma once
// The printer's own output read back: where no printer is installed, each
// printout becomes a PDF file in the user's documents folder (the home folder
// when there is none).  A ScopedPrintoutFolder moves the home folder into a
// temporary one for its lifetime, so that the printouts made meanwhile can be
// found and read; pdfTextBaselines says where each line of text stands.

#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class ScopedPrintoutFolder {
public:
    ScopedPrintoutFolder();
    ~ScopedPrintoutFolder();
    ScopedPrintoutFolder(const ScopedPrintoutFolder&) = delete;
    ScopedPrintoutFolder& operator=(const ScopedPrintoutFolder&) = delete;

    // The folder the printouts went to.
    QDir folder() const;
    // The names of the PDF files in it, in name order.
    QStringList pdfFiles() const;

private:
    QTemporaryDir home_;
    QByteArray savedHome_;
};

// True when a printer is installed: printouts then go to it, not into files.
bool printerInstalled();

// For each page of a PDF file written by Qt's printer, in page order, the
// baselines of the lines of text drawn on it, in drawing order, in points below
// the top of the page's printable area.  Empty when the file cannot be read.
QList<QList<double>> pdfTextBaselines(const QString& path);

} // namespace testsupport
