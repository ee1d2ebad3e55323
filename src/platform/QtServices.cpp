#include "platform/QtServices.h"

#include "platform/FileMessages.h"
#include "platform/SettingsFileStore.h"
#include "platform/files/AtomicWrite.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <memory>
#include <optional>

namespace platform {
namespace {

constexpr int kShellOk = 42;          // any value of 32 and above
constexpr int kShellFileNotFound = 2; // ERROR_FILE_NOT_FOUND
constexpr int kShellFailed = 31;      // SE_ERR_NOASSOC

// The window a message box or dialog belongs to, so that it opens centred over
// the window that raised it: the modal one in front, else the active window,
// else (the program is in the background) its window on the screen.
QWidget* dialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) return w;
    }
    return nullptr;
}

// A dialog of the owner window.  The owner may go while the dialog is up (and
// take the dialog with it): the guard deletes only what is left.
template <class D>
class OwnedDialog {
public:
    template <class... Args>
    explicit OwnedDialog(Args&&... args) : dialog_(new D(std::forward<Args>(args)...)) {}
    ~OwnedDialog() { delete dialog_.data(); }
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;
    D* operator->() const { return dialog_.data(); }
    // The dialog's result (the button for a message box); Rejected when the
    // dialog went with its owner.
    int exec() {
        const int result = dialog_->exec();
        return dialog_ ? result : int(QDialog::Rejected);
    }
    bool accepted() { return exec() == QDialog::Accepted; }

private:
    QPointer<D> dialog_;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void showOk(const QString& text) override {
        OwnedDialog<QMessageBox> box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), text, QMessageBox::Ok,
                                     dialogOwner());
        box->setTextFormat(Qt::PlainText);
        box.exec();
    }
    Answer askYesNoCancel(const QString& text) override {
        OwnedDialog<QMessageBox> box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, dialogOwner());
        box->setTextFormat(Qt::PlainText);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    }

private:
    static constexpr const char* kProgramTitle = "Chanmira";
};

// "KLX-644 files (*.644)|*.644|All files (*.*)|*.*" -> Qt's ";;" filter list.
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i].section(QLatin1Char('('), 0, 0).trimmed(), pattern);
    }
    return out.join(QStringLiteral(";;"));
}

// The printer chosen in the last print dialog (or its print-to-file name): the
// printouts that follow go there, as they went to the printer the user picked.
struct PrinterChoice {
    QString printerName;
    QString outputFileName;
};

PrinterChoice& chosenPrinter() {
    static PrinterChoice choice;
    return choice;
}

// Qt's file system model makes the head of its first column a new blank image
// each time the head is drawn, and Qt caches every image it draws under the
// image's own key: each paint of a file dialog's list head would hold more
// memory.  The dialogs read the model through this one, which shows the first
// image it got for the whole program.
class SteadyHeadModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        QVariant value = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || !value.canConvert<QPixmap>()) return value;
        QIcon& kept = keptHeads()[qMakePair(section, int(orientation))];
        if (kept.isNull()) kept = QIcon(value.value<QPixmap>());
        return kept;
    }

private:
    // Owned by the application object, which no pixmap may outlive.
    static QHash<QPair<int, int>, QIcon>& keptHeads() {
        struct Kept : QObject {
            QHash<QPair<int, int>, QIcon> heads;
        };
        static QPointer<Kept> kept;
        if (!kept) {
            kept = new Kept;
            kept->setParent(QCoreApplication::instance());
        }
        return kept->heads;
    }
};

class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> saveFileName(const FileDialogRequest& r) override {
        // CommonDialog asks before a file is replaced, for every backend alike.
        return chooseFile(r, QFileDialog::AcceptSave);
    }
    std::optional<QString> openFileName(const FileDialogRequest& r) override {
        return chooseFile(r, QFileDialog::AcceptOpen);
    }
    bool confirmReplace(const QString& title, const QString& fileName) override {
        // The file dialog's own question, in its own words.
        OwnedDialog<QMessageBox> box(
            QMessageBox::Warning, title,
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(fileName).fileName()),
            QMessageBox::Yes | QMessageBox::No, dialogOwner());
        box->setTextFormat(Qt::PlainText); // the name is the user's, never markup
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    bool choosePrinter() override {
        if (QPrinterInfo::availablePrinters().isEmpty())
            return true; // no printer installed: the printout goes to a PDF file
        QPrinter printer;
        if (!chosenPrinter().printerName.isEmpty()) printer.setPrinterName(chosenPrinter().printerName);
        if (!OwnedDialog<QPrintDialog>(&printer, dialogOwner()).accepted()) return false;
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
        chosenPrinter() = {printer.printerName(), toFile ? printer.outputFileName() : QString()};
        return true;
    }

private:
    static std::optional<QString> chooseFile(const FileDialogRequest& r, QFileDialog::AcceptMode mode) {
        OwnedDialog<QFileDialog> dialog(dialogOwner(), r.title, QString(), qtFilter(r.filter));
        dialog->setProxyModel(new SteadyHeadModel);
        dialog->setAcceptMode(mode);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog->selectFile(r.fileName);
        if (!dialog.accepted() || dialog->selectedFiles().isEmpty()) return std::nullopt;
        return dialog->selectedFiles().first();
    }
};

// Where no printer is installed, each printout becomes a PDF file of its own in
// the user's documents folder (the home folder when that cannot be made), named
// after the time it was started (`stem`); a name already taken gets a number,
// so that no printout ever replaces an earlier one.
QString printoutStem() {
    return QStringLiteral("Chanmira-printout-") + services().clock->now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString newPrintoutFile(const QString& stem) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::homePath();
    QString path = QDir(folder).filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n) path = QDir(folder).filePath(stem + QStringLiteral("-%1.pdf").arg(n));
    return path;
}

// The first printout of a run that went to a file rather than to a printer tells
// the user where; the later ones go beside it without a word.
void tellWherePrintoutsGo(const QString& path) {
    static bool told = false;
    if (told) return;
    told = true;
    services().messages->showOk(QStringLiteral("No printer is installed: the printout was saved as\n%1\n\n"
                                               "Later printouts are saved as new files in the same folder.")
                                    .arg(QDir::toNativeSeparators(path)));
}

// A printout that goes into a PDF file: a new one where no printer is
// installed, or the one the print dialog named.  It is drawn in memory, laid
// out as the printer lays out its own PDF output, and written as every saved
// file is, so that a file that cannot be written says why.
struct PdfPrintout {
    QString chosenFile; // the print dialog's file; empty: a new file named after `stem`
    QString stem;       // when the printout was started
    QBuffer bytes;      // the document drawn so far
    std::unique_ptr<QPdfWriter> writer;
};

// The printer object: lines are laid out top to bottom in the chosen font, on the
// printer picked in the last print dialog (the default one until then), or into
// a PDF file (a new one where no printer is installed).
class QtPrinter : public Printer {
public:
    void setFontName(const QString& name) override { font_.setFamily(name); }
    void setFontSize(double points) override { font_.setPointSizeF(points); }
    void printLine(const QString& line) override {
        begin();
        if (!painter_) return;
        painter_->setFont(font_);
        const QFontMetrics metrics(font_, device_);
        // A CR LF inside the text ends a line as the line's own end does: a page
        // head that opens with CR LF CR LF leaves three empty lines.
        for (const QString& part : line.split(QStringLiteral("\r\n"))) {
            if (y_ + metrics.height() > painter_->viewport().height()) {
                device_->newPage();
                y_ = 0;
            }
            if (!part.isEmpty()) painter_->drawText(0, y_ + metrics.ascent(), part);
            y_ += metrics.height();
        }
    }
    void newPage() override {
        begin();
        if (painter_) device_->newPage();
        y_ = 0;
    }
    void endDoc() override {
        const bool painted = painter_ != nullptr;
        if (painter_) painter_->end();
        painter_.reset();
        if (painted && pdf_) savePdf(*pdf_);
        pdf_.reset();
        printer_.reset();
        device_ = nullptr;
        y_ = 0;
    }

private:
    void begin() {
        if (painter_) return;
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device_ = printer_.get();
        const PrinterChoice& choice = chosenPrinter();
        if (!choice.outputFileName.isEmpty() || QPrinterInfo::availablePrinters().isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            pdf_ = std::make_unique<PdfPrintout>();
            pdf_->chosenFile = choice.outputFileName;
            pdf_->stem = printoutStem();
            pdf_->bytes.open(QIODevice::WriteOnly);
            pdf_->writer = std::make_unique<QPdfWriter>(&pdf_->bytes);
            pdf_->writer->setResolution(printer_->resolution());
            pdf_->writer->setPageLayout(printer_->pageLayout());
            device_ = pdf_->writer.get();
        } else if (!choice.printerName.isEmpty()) {
            printer_->setPrinterName(choice.printerName);
        }
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(device_)) {
            painter_.reset();
            pdf_.reset();
            printer_.reset();
            device_ = nullptr;
        }
    }
    static void savePdf(const PdfPrintout& pdf) {
        const QString path = pdf.chosenFile.isEmpty() ? newPrintoutFile(pdf.stem) : pdf.chosenFile;
        const WriteResult written = writeFileAtomically(path, pdf.bytes.data());
        if (!written)
            showFileNotSaved(path, written.cause);
        else if (pdf.chosenFile.isEmpty())
            tellWherePrintoutsGo(path);
    }
    QFont font_{QStringLiteral("Courier New"), 10};
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PdfPrintout> pdf_;    // a printout into a PDF file
    QPagedPaintDevice* device_ = nullptr; // the printer, or the PDF file's writer
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;
};

// A file to start as a program rather than open as a document: executable and,
// outside Windows, a binary or a "#!" script, so that a manual or help file that
// merely carries the executable bit (as every file on a FAT stick does) is
// still opened by its viewer.
bool isProgram(const QFileInfo& info) {
    if (!info.isFile() || !info.isExecutable()) return false;
#ifdef Q_OS_WIN
    return true;
#else
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("\x7f"
                              "ELF") ||
           head.startsWith("#!");
#endif
}

class QtShell : public Shell {
public:
    int open(const QString& target) override {
        if (target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
            target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
            target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
            return QDesktopServices::openUrl(QUrl(target)) ? kShellOk : kShellFailed;
        }
        const QFileInfo info(target);
        if (!info.exists()) return kShellFileNotFound;
        if (isProgram(info)) {
            // A program: started by its full path with no arguments, never through a shell line.
            return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath()) ? kShellOk : kShellFailed;
        }
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? kShellOk : kShellFailed;
    }
};

class QtClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
    qint64 nowSeconds() override { return QDateTime::currentSecsSinceEpoch(); }
    void sleepMs(int milliseconds) override {
        if (milliseconds <= 0)
            QThread::yieldCurrentThread();
        else
            QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
    void pumpEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

class QtSound : public Sound {
public:
    void beep() override { QApplication::beep(); }
};

} // namespace

Services qtServices() {
    static QtMessageBoxes messages;
    static QtFileDialogs dialogs;
    static QtPrinter printer;
    static SettingsFileStore settings;
    static QtShell shell;
    static QtClock clock;
    static QtSound sound;
    return Services{&messages, &dialogs, &printer, &settings, &shell, &clock, &sound};
}

} // namespace platform
