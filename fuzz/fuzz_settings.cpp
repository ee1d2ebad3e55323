// The per-user settings file as Chanmira reads it: the start-up switch (the
// recorded model opens its editor, "0" the picker, anything else nothing) and
// the Com Port mapping (COMn to a device path as written), through the
// program's own settings store on a file the input fills.

#include "FuzzSupport.h"
#include "catalogue/ModelCatalogue.h"
#include "platform/QtServices.h"
#include "platform/serial/QtSerialControl.h"
#include "shell/EditorRegistry.h"
#include "shell/RadioType.h"
#include "shell/Startup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdlib>

namespace {

QString configFolder() { return fuzzing::scratchPath(QStringLiteral("config")); }

QStringList opened;

// Once, before the first input: the settings store reads its file from the
// scratch folder, and every model value has an editor that notes its opening.
void setUp() {
    static const bool done = [] {
        QDir().mkpath(configFolder());
        qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configFolder());
        for (const catalogue::ModelInfo& model : catalogue::kModels) {
            const QString value = QLatin1String(model.settingValue);
            shell::registerEditor(value, [value] { opened << value; });
        }
        platform::services() = platform::qtServices();
        return true;
    }();
    (void)done;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    static qint64 runs = 0;
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);
    const QString path = QDir(configFolder()).filePath(QString::fromLatin1(shell::kSettingsApplication) + ".ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes.data(), bytes.size()) != bytes.size())
            fuzzing::fail("the settings file cannot be written");
        // A new time for every input, so that no reader takes the last one's
        // contents for this one's.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + ++runs), QFileDevice::FileModificationTime);
    }

    opened.clear();
    const QString value = shell::radioTypeSetting();
    const bool handled = shell::openStoredRadio();
    FUZZ_CHECK(handled == (value != QLatin1String(shell::kNoRadioStored)), value.toUtf8());
    const bool model = catalogue::modelOfSettingValue(value) != nullptr;
    FUZZ_CHECK(opened.size() == (model ? 1 : 0) && (!model || opened.front() == value), value.toUtf8());

    // Each port's device is read from the file anew: the first, the last and one between.
    for (const int port : {platform::kFirstSerialPort, 7, platform::kLastSerialPort}) {
        const QString device = platform::comPortDevice(port);
        FUZZ_CHECK(!device.isEmpty() && device == device.trimmed(), device.toUtf8());
    }
    (void)platform::parseLineSettings(QString::fromUtf8(bytes));
    return 0;
}
