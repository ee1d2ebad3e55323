#include "editors/klx611/Klx611Profile.h"

#include "catalogue/ModelCatalogue.h"
#include "editors/klx684/Klx684Profile.h"

namespace klx611 {

namespace {

// The KLX-684 profile with what the KLX-611 changes: its own caption, files,
// filters, setting value and icon, a VLO band of 66 to 88 MHz, and a reader
// that keeps every frequency exactly as a line carries it.  The VHF band with
// its guard rows, the window design, the help files, the upload prompt and
// the line writer are the KLX-684's.
pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p = klx684::klx684Profile();
    p.windowName = QStringLiteral("frmVRK611");
    p.designCaption = QStringLiteral("Chanmira / VRK-611 [v1.31]");
    p.defaultsFileName = QStringLiteral("VRK611b");
    p.channelFileExt = QStringLiteral("*.611");
    p.saveFilter = QStringLiteral("KLX-611 files (*.611)|*.611|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("KLX-611 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.settingValue = QLatin1String(catalogue::settingValueOf(catalogue::Model::Klx611));
    p.design.icon = {QStringLiteral("611"), 0x3c2d6e};
    // The frequency boxes are narrower than the pattern's, on both bands.
    p.design.freqBoxWidthTwips = 765;
    // An answer that first arrives in the poll in which the time limit passes
    // comes too late: the wait ends as a time-out.
    p.transfer.lateAnswerIsTimeout = true;

    pattern::BandProfile& vlo = p.bands.at(1);
    vlo.lowMHz = 66;
    vlo.highMHz = kBandChoiceMHz;
    vlo.defaultMHz = 75;
    vlo.defaultFreqText = QByteArrayLiteral("75.0000");
    // Cells show the first eight characters of the stored text, so a
    // frequency read from a line shows its leading blank.
    vlo.cellForm = pattern::FreqCellForm::Plain8;

    // Frequencies stay exactly as read: no leading "?" or "0" is dropped.
    p.lineRules.dropVloLeadingCharacter = false;
    p.chooseBand = pattern::bandAbove(kBandChoiceMHz, 0, 1);
    return p;
}

} // namespace

const pattern::EditorProfile& klx611Profile() {
    static const pattern::EditorProfile profile = makeProfile();
    return profile;
}

} // namespace klx611
