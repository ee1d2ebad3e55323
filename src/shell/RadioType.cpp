/*
 * Reads and writes the radio model setting through the platform settings service. A write the
 * store refuses becomes one OK message that names the store file and the cause. The launcher is
 * started through the platform shell.
 */
#include "shell/RadioType.h"

#include "platform/AppInfo.h"
#include "platform/Services.h"

#include <QDir>

namespace shell {
namespace {

// What a model choice the store refused says: the store and why.
QString modelNotStoredText(const QString& store, const std::error_code& cause) {
    // The store path is shown with the platform's separators. In-use and too-large causes get
    // fixed wording; any other cause is described by platform::causeText.
    const QString head =
        QStringLiteral("The radio model could not be stored: %1 ").arg(QDir::toNativeSeparators(store));
    if (cause == platform::fileError(platform::FileError::InUse)) return head + QStringLiteral("is in use.");
    if (cause == platform::fileError(platform::FileError::TooLarge)) return head + QStringLiteral("is too large.");
    return head + QStringLiteral("cannot be written: %1.").arg(platform::causeText(cause));
}

} // namespace

QString radioTypeSetting() {
    return platform::services().settings->value(
        QString::fromLatin1(kSettingsApplication), QString::fromLatin1(kRadioTypeSection),
        QString::fromLatin1(kRadioTypeKey), QString::fromLatin1(kNoRadioStored));
}

bool saveRadioTypeSetting(const QString& value) {
    const QString application = QString::fromLatin1(kSettingsApplication);
    platform::SettingsStore& settings = *platform::services().settings;
    const platform::WriteResult stored = settings.setValue(application, QString::fromLatin1(kRadioTypeSection),
                                                           QString::fromLatin1(kRadioTypeKey), value);
    // The write result is tested as a bool; on failure its cause field picks the message's
    // wording.
    if (stored) return true;
    // The store's location is asked for only after a failure, for the message.
    platform::services().messages->showOk(modelNotStoredText(settings.location(application), stored.cause));
    return false;
}

void startLauncher() {
    platform::services().shell->open(platform::programFile(platform::siblingExecutable(QStringLiteral("tunsel"))));
}

} // namespace shell
