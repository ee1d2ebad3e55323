#include "editors/klx684/Klx684Profile.h"

#include "catalogue/ModelCatalogue.h"
#include "editors/klx644/Klx644Profile.h"

namespace klx684 {

namespace {

// The KLX-644 profile with what the KLX-684 changes: its own caption, files,
// filters and setting value, and a VLO band in place of UHF.  The VHF band,
// the help files and the upload prompt are the KLX-644's, word for word.
pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p = klx644::klx644Profile();
    p.windowName = QStringLiteral("frmVRK684");
    p.designCaption = QStringLiteral("Chanmira / VRK-684 [v1.31]");
    p.defaultsFileName = QStringLiteral("VRK684b");
    p.channelFileExt = QStringLiteral("*.684");
    p.saveFilter = QStringLiteral("KLX-684 files (*.684)|*.684|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("KLX-684 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.settingValue = QLatin1String(catalogue::settingValueOf(catalogue::Model::Klx684));
    // The window is 15 twips wider and taller than the KLX-644's, with an icon
    // of its own: the model number on a dark green field.
    p.design.extraWidthTwips = 9795 - 9780;
    p.design.extraHeightTwips = 7110 - 7095;
    p.design.icon = {QStringLiteral("684"), 0x005a3c};

    // Band 1 keeps the option name of the pattern's second band; its
    // frequencies have seven characters and carry one leading blank in lines.
    pattern::BandProfile& vlo = p.bands.at(1);
    vlo.label = QStringLiteral("VLO");
    vlo.lowMHz = 30;
    vlo.highMHz = kBandChoiceMHz;
    vlo.defaultMHz = 41;
    vlo.defaultFreqText = QByteArrayLiteral("41.0000");
    vlo.freqDigits = 7;
    vlo.boxMaxLength = 8;
    vlo.lineForm = pattern::LineForm::Vlo;
    vlo.exchangeForRadio = false; // lines to the radio are the file's lines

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
