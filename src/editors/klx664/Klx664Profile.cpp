/*
 * Builds the KLX-664 editor profile once. A helper fills the values the three bands share, and
 * makeProfile adds the files, filters, band rule, transfer settings and window layout.
 * klx664Profile keeps the result in a function-local static, so every caller gets the same
 * constant instance.
 */
#include "editors/klx664/Klx664Profile.h"

#include "catalogue/ModelCatalogue.h"

namespace klx664 {

namespace {

// Fills the fields the bands have in common, with the option name and the label both set to the
// given name. Callers then change what differs, as VLO does with its digits, box length and box
// width.
pattern::BandProfile band(const char* name, int lowMHz, int highMHz, int defaultMHz, QByteArray defaultText) {
    pattern::BandProfile b;
    b.optionName = QLatin1String(name);
    b.label = QLatin1String(name);
    b.rows = 200;
    b.guardRows = 0;
    b.lowMHz = lowMHz;
    b.highMHz = highMHz;
    b.defaultMHz = defaultMHz;
    b.defaultFreqText = std::move(defaultText);
    b.defaultTone = 0; // 67.0 Hz, not Off
    b.freqBoxWidthTwips = 765;
    return b;
}

pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p;
    p.windowName = QStringLiteral("frmVRK664");
    p.designCaption = QStringLiteral("Chanmira / VRK-664 [v. 1.31]");
    // ChannelFile::compose writes the smaller of a band's rows and the records per band, so a
    // KLX-664 file holds 200 lines, not 201.
    p.recordsPerBand = 201;
    p.defaultsFileName = QStringLiteral("VRK664b");
    p.channelFileExt = QStringLiteral("*.664");
    p.saveFilter = QStringLiteral("KLX-664 files (*.664)|*.664|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("KLX-664 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.helpFile = QStringLiteral("Vrk664.hlp");
    p.manualFile = QStringLiteral("vrk664doc.pdf");
    p.helpCaption = QStringLiteral("VRK6** Help Contents");
    p.settingValue = QLatin1String(catalogue::settingValueOf(catalogue::Model::Klx664));
    p.fileDialogsCancelError = true;
    p.editRules.txKeyEndsFollowing = true;

    pattern::BandProfile vhf = band("VHF", 138, 174, 157, QByteArrayLiteral("157.0000"));
    vhf.descriptionColumnKind = platform::ColumnKind::Text;
    pattern::BandProfile uhf = band("UHF", 403, 512, 457, QByteArrayLiteral("457.0000"));
    uhf.exchangeForRadio = true;
    // VLO lines carry "L " where the scan lists would stand, so a VLO channel
    // keeps no scan lists through a file or the radio.
    pattern::BandProfile vlo = band("VLO", 30, 50, 41, QByteArrayLiteral(" 41.0000"));
    // The default text " 41.0000" has a blank in front of its seven characters, and the box is 675
    // twips wide against the shared 765.
    vlo.freqDigits = 7;
    vlo.boxMaxLength = 7;
    vlo.freqBoxWidthTwips = 675;
    vlo.lineForm = pattern::LineForm::VloLetterL;
    vlo.cellForm = pattern::FreqCellForm::Trimmed;
    p.bands = {vhf, uhf, vlo};
    // Above VHF's highest MHz UHF, above VLO's highest VHF, else (no number
    // included) VLO.
    p.chooseBand = [](double f, const std::any&) { return f > 174 ? int(kUhf) : f > 50 ? int(kVhf) : int(kVlo); };

    p.transfer.uploadPrompt = QStringLiteral("Press ENTER on KLX-664\rto start Upload");
    p.transfer.lateAnswerIsTimeout = true;

    // The window as designed: places below the toolbar count from the top of
    // the client area; the frames' from the top of the panel area under it.
    pattern::WindowDesign& d = p.design;
    d.widthTwips = 9780;
    // Comes to 7035 - 7065 = -30 twips.
    d.extraHeightTwips = 7035 - (3330 + 3675 + 60);
    d.gridTwips = QRect(30, 3330, 9705, 3675);
    d.titleTopTwips = 3000;
    d.titleHeightTwips = 255;
    // The frames stand 720 twips below the client top in the design. Subtracting the toolbar's
    // height turns that into a place in the panel area, so changing toolbarTwips leaves the frames
    // where they appear.
    const int panelTop = 720 - d.toolbarTwips;
    d.basicFrameTwips = QRect(30, panelTop, 2745, 2175);
    d.bandFrameTwips = QRect(2850, panelTop, 885, 2175);
    // One place per band, in the order of p.bands; the third, VLO's, is 165 x 225 twips instead of
    // 195 x 255.
    d.bandOptionTwips = {QRect(150, 450, 195, 255), QRect(150, 870, 195, 255), QRect(150, 1320, 165, 225)};
    d.rxFrameTwips = QRect(5430, panelTop, 2115, 2145);
    d.txFrameTwips = QRect(7620, panelTop, 2115, 2145);
    d.freqBoxWidthTwips = 765;
    pattern::PanelLayout& at = d.panel;
    at.channelLabel = {120, 360};
    at.channel = {2130, 360, 495, 285};
    at.scanLabel = {120, 840};
    at.scanNumbers = {1440, 1080, 1200, 255};
    at.scanNumbersFont = QStringLiteral("Small Fonts");
    at.scanNumbersPoints = 6.75;
    at.scanBoxTop = 840;
    at.descLabel = {120, 1320};
    at.desc = {1050, 1320, 1575, 285};
    at.modeLabel = {120, 1725};
    at.modes = {1650, 1680, 975, 315};
    at.rx = {{120, 300}, {1200, 270}, {120, 720}, {1200, 720, 780, 315}, {120, 1230}, {1200, 1170, 435, 285}};
    at.tx = {{120, 300}, {1230, 270}, {120, 750}, {1200, 705, 780, 315}, {150, 1200}, {1200, 1170, 435, 285}};
    // Converted like the frames: 1260 twips from the client top, less the toolbar's height.
    d.linkIndicatorTwips = QRect(5610, 1260 - d.toolbarTwips, 915, 945);
    d.windowFont = {QStringLiteral("MS Sans Serif"), 9.75};
    d.panelFontPoints = 8.25;
    d.maximizeButton = false;
    return p;
}

} // namespace

const pattern::EditorProfile& klx664Profile() {
    static const pattern::EditorProfile profile = makeProfile();
    return profile;
}

} // namespace klx664
