#include "editors/worv3844/Worv3844Profile.h"

#include "catalogue/ModelCatalogue.h"
#include "editors/klx664/Klx664Profile.h"

namespace worv3844 {

namespace {

// An AM band: VHF's form and box, its own limits and default, created Off,
// without tones and codes.
pattern::BandProfile amBand(const pattern::BandProfile& vhf, const char* option, const char* label, int low, int high,
                            int defaultMHz, const char* defaultText) {
    pattern::BandProfile b = vhf;
    b.optionName = QString::fromLatin1(option);
    b.label = QString::fromLatin1(label);
    b.lowMHz = low;
    b.highMHz = high;
    b.defaultMHz = defaultMHz;
    b.defaultFreqText = defaultText;
    b.defaultTone = 63;
    b.carriesTones = false;
    b.descriptionColumnKind = platform::ColumnKind::FixedText;
    return b;
}

// The KLX-664 profile with what the WORV-3844 changes: its own caption,
// files, help caption, setting value and upload prompt, the two AM bands
// after VHF, UHF and VLO, the check of the marks before a download, and a
// window with five band options and the satcom button.  The three bands it
// shares, the line forms, the link indicator, the file dialogs' Cancel and
// the transfer rules are the KLX-664's.
pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p = klx664::klx664Profile();
    p.windowName = QStringLiteral("frmVRK3844");
    p.designCaption = QStringLiteral("Chanmira / WORV-3844 / WORV-5944 / WORV-5844 [v.1.31]");
    p.defaultsFileName = QStringLiteral("VRK664x");
    p.channelFileExt = QStringLiteral("*.344");
    p.saveFilter = QStringLiteral("WORV-3444 files (*.344)|*.344|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.helpCaption = QStringLiteral("WORV3844 Help Contents");
    p.settingValue = QLatin1String(catalogue::settingValueOf(catalogue::Model::Worv3844));

    const pattern::BandProfile vhf = p.bands.at(kVhf);
    p.bands.push_back(amBand(vhf, "VHFAM", "VHF AM", 118, 137, 118, "118.0000"));
    p.bands.push_back(amBand(vhf, "UHFAM", "UHF AM", 225, 400, 300, "300.0000"));
    p.chooseBand = [](double f, const std::any&) { return chooseBand(f); };

    pattern::TransferStyle& t = p.transfer;
    t.uploadPrompt = QStringLiteral("Press HOME on WORV-3844\rto start Upload");
    // The marks are checked before the port is touched.
    t.minMarkedRows = 1;
    t.tooFewMarkedRows = t.noRowsSelected;

    pattern::WindowDesign& d = p.design;
    d.widthTwips = 9750;
    d.gridTwips = QRect(0, 3360, 9705, 3675);
    d.extraHeightTwips = 7035 - (3360 + 3675 + 60);
    d.titleTopTwips = 3030;
    // A wider "Frq Band" frame for five options, top to bottom in the order
    // of their frequencies: VLO, VHF AM, VHF, UHF AM, UHF.
    d.bandFrameTwips.setWidth(1500);
    auto place = [](int slot) { return QRect(150, 330 + slot * 360, 195, 255); };
    d.bandOptionTwips = {place(2), place(4), place(0), place(1), place(3)};
    d.toolbar.push_back({QStringLiteral("blank4"), QStringLiteral("blank"), QString(), false});
    d.toolbar.push_back({QStringLiteral("blank5"), QStringLiteral("blank"), QString(), false});
    // The door to the satcom editor: a dish aimed at the sky.
    d.toolbar.push_back(
        {QStringLiteral("satcom"), QStringLiteral(":/worv3844/satcom.png"), QStringLiteral("Satcom PRG"), true});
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
