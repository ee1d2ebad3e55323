// The per-user settings file as Chanmira reads and writes it: the start-up
// switch (the recorded model opens its editor, "0" the picker, anything else
// nothing) and the Com Port mapping (COMn to a device path as written),
// through the program's own settings store on a file the input fills; then a
// model value written over it (the input's first line, so that every form of
// value is tried) reads back as written and changes no other line.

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
#include <QList>
#include <QStringList>

#include <cstdlib>

namespace {

QString configFolder() { return fuzzing::scratchPath(QStringLiteral("config")); }

QStringList opened;

// A value the store refuses says so in a box, which would wait for a click
// here: the refusal is the fault itself.
class RefusalBoxes : public platform::MessageBoxes {
public:
    void showOk(const QString& text) override { fuzzing::fail("a message was shown", text.toUtf8()); }
    platform::Answer askYesNoCancel(const QString& text) override {
        fuzzing::fail("a question was asked", text.toUtf8());
    }
};

// Once, before the first input: the settings store reads its file from the
// scratch folder, and every model value has an editor that notes its opening.
void setUp() {
    static const bool done = [] {
        QDir().mkpath(configFolder());
        qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
        for (const catalogue::ModelInfo& model : catalogue::kModels) {
            const QString value = QLatin1String(model.settingValue);
            shell::registerEditor(value, [value] { opened << value; });
        }
        platform::services() = platform::qtServices();
        static RefusalBoxes boxes;
        platform::services().messages = &boxes;
        return true;
    }();
    (void)done;
}

// True when `after` is `before` with at most one line rewritten in its place,
// or with a few lines added (a new section) and none changed.
bool onlyOneLineChanged(const QByteArray& before, const QByteArray& after) {
    // Added at the end, a line end for a last line without one included.
    if (after.startsWith(before)) return after.count('\n') - before.count('\n') <= 4;
    const QList<QByteArray> old = before.split('\n');
    const QList<QByteArray> now = after.split('\n');
    qsizetype head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
    qsizetype tail = 0;
    while (head + tail < old.size() && head + tail < now.size() &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const qsizetype oldChanged = old.size() - head - tail;
    const qsizetype newChanged = now.size() - head - tail;
    return oldChanged == 1 ? newChanged == 1 : oldChanged == 0 && newChanged <= 4;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fuzzing::fail("the settings file cannot be read");
    return file.readAll();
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

    QStringList devices;
    for (const int port : {platform::kFirstSerialPort, 7, platform::kLastSerialPort})
        devices << platform::comPortDevice(port);
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QString written = QString::fromUtf8(lineEnd < 0 ? bytes : bytes.first(lineEnd));
    FUZZ_CHECK(shell::saveRadioTypeSetting(written), written.toUtf8());
    FUZZ_CHECK(shell::radioTypeSetting() == written, shell::radioTypeSetting().toUtf8());
    FUZZ_CHECK(onlyOneLineChanged(bytes.toByteArray(), fileBytes(path)), fileBytes(path));
    QStringList devicesAfter;
    for (const int port : {platform::kFirstSerialPort, 7, platform::kLastSerialPort})
        devicesAfter << platform::comPortDevice(port);
    FUZZ_CHECK(devicesAfter == devices, devicesAfter.join(QLatin1Char('|')).toUtf8());
    return 0;
}
