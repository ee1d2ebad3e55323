#include "editors/worv3844/Worv3844Profile.h"

namespace worv3844 {

namespace {

pattern::BandProfile band(const char* option, const char* label, int low, int high, int defaultMHz,
                          const char* defaultText, qint16 defaultTone) {
    pattern::BandProfile b;
    b.optionName = QString::fromLatin1(option);
    b.label = QString::fromLatin1(label);
    b.rows = 200;
    b.lowMHz = low;
    b.highMHz = high;
    b.defaultMHz = defaultMHz;
    b.defaultFreqText = defaultText;
    b.defaultTone = defaultTone;
    return b;
}

pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p;
    p.windowName = QStringLiteral("frmVRK3844");
    p.designCaption = QStringLiteral("Chanmira / WORV-3844 / WORV-5944 / WORV-5844 [v.1.31]");
    // Every band keeps one spare record beyond its 200 rows (a line "201").
    p.recordsPerBand = 201;
    p.defaultsFileName = QStringLiteral("VRK664x");
    p.channelFileExt = QStringLiteral("*.344");
    p.saveFilter = QStringLiteral("WORV-3444 files (*.344)|*.344|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("KLX-664 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.helpFile = QStringLiteral("Vrk664.hlp");
    p.manualFile = QStringLiteral("vrk664doc.pdf");
    p.helpCaption = QStringLiteral("WORV3844 Help Contents");
    p.settingValue = QStringLiteral("9");

    constexpr qint16 kTone67 = 0;
    constexpr qint16 kOff = 63;
    pattern::BandProfile vhf = band("VHF", "VHF", 138, 174, 157, "157.0000", kTone67);
    vhf.descriptionColumnKind = 0;
    pattern::BandProfile uhf = band("UHF", "UHF", 403, 512, 457, "457.0000", kTone67);
    // Only UHF lines sent to the radio exchange their first characters.
    uhf.exchangeForRadio = true;
    pattern::BandProfile vlo = band("VLO", "VLO", 30, 50, 41, " 41.0000", kTone67);
    vlo.freqDigits = 7;
    vlo.boxMaxLength = 7;
    vlo.lineForm = pattern::LineForm::VloLetterL;
    pattern::BandProfile vhfAm = band("VHFAM", "VHF AM", 118, 137, 118, "118.0000", kOff);
    vhfAm.carriesTones = false;
    pattern::BandProfile uhfAm = band("UHFAM", "UHF AM", 225, 400, 300, "300.0000", kOff);
    uhfAm.carriesTones = false;
    p.bands = {vhf, uhf, vlo, vhfAm, uhfAm};
    p.chooseBand = chooseBand;

    pattern::TransferStyle& t = p.transfer;
    t.uploadPrompt = QStringLiteral("Press HOME on WORV-3844\rto start Upload");
    t.uploadChoosesBand = true;
    t.lateAnswerIsTimeout = true;
    // The marks are checked before the port is touched.
    t.minMarkedRows = 1;
    t.tooFewMarkedRows = t.noRowsSelected;

    pattern::WindowDesign& d = p.design;
    d.widthTwips = 9750;
    d.gridTwips = QRect(0, 3360, 9705, 3675);
    // A wider "Frq Band" frame for the five options, top to bottom in the
    // order of their frequencies: VLO, VHF AM, VHF, UHF AM, UHF.
    d.bandFrameTwips = QRect(3160, 60, 1180, 2400);
    d.rxFrameTwips = QRect(4370, 60, 2660, 2400);
    d.txFrameTwips = QRect(7060, 60, 2660, 2400);
    auto place = [](int slot) { return QRect(150, 360 + slot * 390, 255, 255); };
    d.bandOptionTwips = {place(2), place(4), place(0), place(1), place(3)};
    d.toolbar = pattern::WindowDesign::referenceToolbar();
    d.toolbar.push_back({QStringLiteral("blank4"), QStringLiteral("blank"), QString(), false});
    d.toolbar.push_back({QStringLiteral("blank5"), QStringLiteral("blank"), QString(), false});
    d.toolbar.push_back({QStringLiteral("satcom"), QStringLiteral("satcom"), QStringLiteral("Satcom PRG"), true});
    // The help menu's items are disabled; the toolbar's help button works.
    d.helpItemsEnabled = false;
    d.icon = {QStringLiteral("3844"), 0x1f4e79};
    return p;
}

} // namespace

int chooseBand(double f) {
    if (f > 174) return f >= 403 ? kUhf : kUhfAm;
    if (f > 50) return f >= 138 ? kVhf : kVhfAm;
    return kVlo;
}

const pattern::EditorProfile& worv3844Profile() {
    static const pattern::EditorProfile profile = makeProfile();
    return profile;
}

} // namespace worv3844
