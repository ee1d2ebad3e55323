#include "editors/klx684/Klx684Profile.h"

namespace klx684 {

namespace {

pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p;
    p.designCaption = QStringLiteral("Chanmira / VRK-684 [v1.31]");
    p.recordsPerBand = 203;
    p.defaultsFileName = QStringLiteral("VRK684b");
    p.channelFileExt = QStringLiteral("*.684");
    p.saveFilter = QStringLiteral("KLX-684 files (*.684)|*.684|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("KLX-684 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    // Help, manual and upload prompt are the KLX-644's, word for word.
    p.helpFile = QStringLiteral("Vrk644.hlp");
    p.manualFile = QStringLiteral("vrk644doc.pdf");
    p.helpCaption = QStringLiteral("VRK6** Help Contents");
    p.uploadPrompt = QStringLiteral("Press ENTER on KLX-644\rto start Upload");
    p.settingValue = QStringLiteral("6");

    const pattern::BandProfile vhf{
        .optionName = QStringLiteral("VHF"),
        .label = QStringLiteral("VHF"),
        .rows = 202,
        .guardRows = 2,
        .lowMHz = 138,
        .highMHz = 174,
        .defaultMHz = 157,
        .defaultFreqText = QByteArrayLiteral("157.0000"),
    };
    // The VLO band keeps the option name of the pattern's second band.
    const pattern::BandProfile vlo{
        .optionName = QStringLiteral("UHF"),
        .label = QStringLiteral("VLO"),
        .rows = 200,
        .guardRows = 0,
        .lowMHz = 30,
        .highMHz = kBandChoiceMHz,
        .defaultMHz = 41,
        .defaultFreqText = QByteArrayLiteral("41.0000"),
        .freqDigits = 7,
        .boxMaxLength = 8,
        .lineForm = pattern::LineForm::Vlo,
    };
    p.bands = {vhf, vlo};
    // "041.0000" or "?41.0000" read from a VLO line is stored as 41.0000.
    p.lineRules.dropVloLeadingCharacter = true;
    p.chooseBand = pattern::bandAbove(kBandChoiceMHz, 0, 1);
    return p;
}

} // namespace

const pattern::EditorProfile& klx684Profile() {
    static const pattern::EditorProfile profile = makeProfile();
    return profile;
}

} // namespace klx684
