/*
 * Builds the KLX-644 editor profile once, on first use: its window name, caption, files, filters,
 * help files, upload prompt and setting value. It also sets two bands, VHF and UHF, and the rule
 * that sends a line's receive frequency to one of them.
 */
#include "editors/klx644/Klx644Profile.h"

#include "catalogue/ModelCatalogue.h"

namespace klx644 {

namespace {

pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p;
    p.windowName = QStringLiteral("frmVRK644");
    p.designCaption = QStringLiteral("Chanmira / VRK-644 [v1.31]");
    p.recordsPerBand = 203;
    p.defaultsFileName = QStringLiteral("VRK644b");
    p.channelFileExt = QStringLiteral("*.644");
    p.saveFilter = QStringLiteral("KLX-644 files (*.644)|*.644|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("KLX-644 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.helpFile = QStringLiteral("Vrk644.hlp");
    p.manualFile = QStringLiteral("vrk644doc.pdf");
    p.helpCaption = QStringLiteral("VRK6** Help Contents");
    p.transfer.uploadPrompt = QStringLiteral("Press ENTER on KLX-644\rto start Upload");
    p.settingValue = QLatin1String(catalogue::settingValueOf(catalogue::Model::Klx644));

    // There are 202 VHF rows, and the last two are guard rows.
    const pattern::BandProfile vhf{
        .optionName = QStringLiteral("VHF"),
        .label = QStringLiteral("VHF"),
        .rows = 202,
        .guardRows = 2,
        .lowMHz = 138,
        .highMHz = 174,
        .defaultMHz = 157,
        .defaultFreqText = QByteArrayLiteral("157.0000"),
        .descriptionColumnKind = platform::ColumnKind::Text,
    };
    // exchangeForRadio makes MakeLine swap the first characters of the two frequencies in lines
    // sent to the radio. For example, rx "403.0000" and tx "512.0000" are written as "503.0000RX
    // 412.0000".
    const pattern::BandProfile uhf{
        .optionName = QStringLiteral("UHF"),
        .label = QStringLiteral("UHF"),
        .rows = 200,
        .guardRows = 0,
        .lowMHz = 403,
        .highMHz = 512,
        .defaultMHz = 457,
        .defaultFreqText = QByteArrayLiteral("457.0000"),
        .exchangeForRadio = true,
    };

    p.bands = {vhf, uhf};
    // Above VHF's highest MHz the line belongs to UHF.
    p.chooseBand = pattern::bandAbove(vhf.highMHz, 1, 0);
    return p;
}

} // namespace

// The function-local static is built on the first call and shared by every editor after that.
const pattern::EditorProfile& klx644Profile() {
    static const pattern::EditorProfile profile = makeProfile();
    return profile;
}

} // namespace klx644
