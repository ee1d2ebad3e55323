#include "platform/FileMessages.h"

#include "platform/Services.h"

#include <QDir>

namespace platform {
namespace {

QString fileMessage(const QString& path, const char* what) {
    return QDir::toNativeSeparators(path) + QLatin1Char('\n') + QString::fromLatin1(what);
}

} // namespace

QString fileNotSavedText(const QString& path) { return fileMessage(path, "The file was not saved."); }

QString fileNotOpenedText(const QString& path) { return fileMessage(path, "The file was not opened."); }

void showFileNotSaved(const QString& path) { services().messages->showOk(fileNotSavedText(path)); }

void showFileNotOpened(const QString& path) { services().messages->showOk(fileNotOpenedText(path)); }

} // namespace platform
