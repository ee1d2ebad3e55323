/*
 * Builds the texts for failed file commands and shows them in an OK box through the services'
 * messages.
 */
#include "platform/FileMessages.h"

#include "platform/Services.h"

#include <QDir>

namespace platform {
namespace {

QString fileMessage(const QString& path, const QString& what) {
    // The path is shown with the platform's separators, followed by the sentence on its own line.
    return QDir::toNativeSeparators(path) + QLatin1Char('\n') + what;
}

} // namespace

QString fileNotSavedText(const QString& path, const std::error_code& cause) {
    // An empty error code gives the sentence without a cause.
    if (!cause) return fileMessage(path, QStringLiteral("The file was not saved."));
    return fileMessage(path, QStringLiteral("The file was not saved: %1.").arg(causeText(cause)));
}

QString fileNotOpenedText(const QString& path) { return fileMessage(path, QStringLiteral("The file was not opened.")); }

void showFileNotSaved(const QString& path, const std::error_code& cause) {
    services().messages->showOk(fileNotSavedText(path, cause));
}

void showFileNotOpened(const QString& path) { services().messages->showOk(fileNotOpenedText(path)); }

} // namespace platform
