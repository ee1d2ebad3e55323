#include "RadioType.h"

#include "platform/AppInfo.h"
#include "platform/Services.h"

namespace shell {

QString radioTypeSetting() {
    return platform::services().settings->value(
        QString::fromLatin1(kSettingsApplication), QString::fromLatin1(kRadioTypeSection),
        QString::fromLatin1(kRadioTypeKey), QString::fromLatin1(kNoRadioStored));
}

bool saveRadioTypeSetting(const QString& value) {
    return platform::services().settings->setValue(QString::fromLatin1(kSettingsApplication),
                                                   QString::fromLatin1(kRadioTypeSection),
                                                   QString::fromLatin1(kRadioTypeKey), value);
}

void startLauncher() {
    platform::services().shell->open(platform::programFile(platform::siblingExecutable(QStringLiteral("tunsel"))));
}

} // namespace shell
