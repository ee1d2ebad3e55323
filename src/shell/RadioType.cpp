#include "RadioType.h"

#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "platform/SettingsFileStore.h"

#include <QDir>

namespace shell {

QString radioTypeSetting() {
    return platform::services().settings->value(
        QString::fromLatin1(kSettingsApplication), QString::fromLatin1(kRadioTypeSection),
        QString::fromLatin1(kRadioTypeKey), QString::fromLatin1(kNoRadioStored));
}

bool saveRadioTypeSetting(const QString& value) {
    const QString application = QString::fromLatin1(kSettingsApplication);
    if (platform::services().settings->setValue(application, QString::fromLatin1(kRadioTypeSection),
                                                QString::fromLatin1(kRadioTypeKey), value))
        return true;
    platform::services().messages->showOk(
        QStringLiteral("The radio model could not be stored: %1 is in use or cannot be written.")
            .arg(QDir::toNativeSeparators(platform::settingsFile(application))));
    return false;
}

void startLauncher() {
    platform::services().shell->open(platform::programFile(platform::siblingExecutable(QStringLiteral("tunsel"))));
}

} // namespace shell
