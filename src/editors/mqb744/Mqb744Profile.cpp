#include "editors/mqb744/Mqb744Profile.h"

#include "catalogue/ModelCatalogue.h"

namespace mqb744 {

int chooseModel(double rxMHz, bool vhfToModel0) {
    if (rxMHz > 174) return kKlx248;
    if (rxMHz > 88) return vhfToModel0 ? kKlx780 : kKlx780B;
    if (rxMHz > 50) return kKlx11;
    return kKlx84;
}

namespace {

// One model: its option, label and radio, its rows (the last two GD1 and
// GD2), its band and the digit of its radio-type command.
struct ModelValues {
    const char* option;
    const char* name;
    int rows;
    int low, high, defaultMHz;
    int freqDigits;
    char radioType;
};

constexpr ModelValues kModels[kModelCount] = {
    {"VHF", "KLX-780", 102, 138, 174, 157, 8, '4'}, {"UHF", "KLX-248", 122, 403, 512, 457, 8, '3'},
    {"VLO", "KLX-84", 122, 30, 50, 41, 7, '2'},     {"VHF2", "KLX-780B", 122, 138, 174, 157, 8, '1'},
    {"VLO2", "KLX-11", 122, 66, 88, 71, 7, '2'},
};

pattern::BandProfile modelBand(int model) {
    const ModelValues& m = kModels[model];
    const QString name = QLatin1String(m.name);
    const bool vlo = m.freqDigits == 7;
    pattern::BandProfile b;
    b.optionName = QLatin1String(m.option);
    b.label = name;
    b.rows = m.rows;
    b.guardRows = 2;
    b.lowMHz = m.low;
    b.highMHz = m.high;
    b.defaultMHz = m.defaultMHz;
    // Seven-character frequencies are created with the blank a line gives them.
    b.defaultFreqText = (vlo ? QByteArray(" ") : QByteArray()) + QByteArray::number(m.defaultMHz) + ".0000";
    b.freqDigits = m.freqDigits;
    b.boxMaxLength = m.freqDigits;
    // Seven-character frequencies show trimmed in the cells, and in narrower
    // boxes without their leading blank.
    b.freqBoxWidthTwips = vlo ? 675 : 765;
    if (vlo) b.cellForm = pattern::FreqCellForm::Trimmed;
    b.defaultTone = 63;
    b.lineForm = vlo ? pattern::LineForm::Vlo : pattern::LineForm::Regular;
    // Guard rows carry no receive tone and always go to the radio.
    b.guard.rxTone = false;
    b.guard.marks = pattern::GuardPolicy::Marks::AlwaysOn;
    b.guard.panelFollowsRxSide = false;
    b.guard.takesChannel1 = true;
    // The description is typed in place on the first model's grid only.
    b.descriptionColumnKind = model == kKlx780 ? platform::ColumnKind::Text : platform::ColumnKind::FixedText;
    b.radioTypeCommand = QByteArray("rt\r") + m.radioType + '\r';
    // The KLX-780 has no codes and cannot send its channels.
    b.showsCodeFields = model != kKlx780;
    b.uploadAllowed = model != kKlx780;
    b.downloadPrompt = QStringLiteral("Press Func 9 on ") + name + QStringLiteral("\r\nto start Download");
    b.uploadPrompt = QStringLiteral("Press Func 9 on ") + name + QStringLiteral("\r\nto start Upload");
    b.fileFilter = name + QStringLiteral(" files (*.744)|*.744|All files (*.*)|*.*");
    return b;
}

pattern::WindowDesign windowDesign() {
    pattern::WindowDesign d;
    d.widthTwips = 9810;
    d.fixedBorder = true;
    // Places below the toolbar (570 twips) are given from the window's top.
    d.gridTwips = QRect(60, 3360, 9705, 3675);
    d.titleTopTwips = 3000;
    d.titleHeightTwips = 255;
    d.progressBarTwips = QRect(60, 3270, 9720, 75);
    // Frames within the area below the toolbar.
    d.bandFrameCaption = QStringLiteral("Radio");
    d.bandFrameTwips = QRect(90, 90, 1125, 2145);
    // Top to bottom: VHF, VHF2, UHF, VLO, VLO2.
    const int top[kModelCount] = {330, 1050, 1410, 690, 1770};
    for (int model = 0; model < kModelCount; ++model) d.bandOptionTwips.push_back(QRect(120, top[model], 255, 255));
    d.bandLabelPoints = 6.75;
    d.basicFrameTwips = QRect(1290, 90, 2745, 2145);
    d.rxFrameTwips = QRect(5460, 90, 2115, 2145);
    d.txFrameTwips = QRect(7650, 90, 2115, 2145);
    d.freqBoxWidthTwips = 765;
    // The controls within the frames, which are lower than the pattern's.
    pattern::PanelLayout& at = d.panel;
    at.channelLabel = {120, 330};
    at.channel = {1100, 300, 600, 285};
    at.scanLabel = {120, 750};
    at.scanNumbers = {1100, 990, 1500, 255};
    at.scanBoxTop = 720;
    at.descLabel = {120, 1320};
    at.desc = {1100, 1290, 1500, 285};
    at.modeLabel = {120, 1740};
    at.modes = {1560, 1710, 1080, 315};
    const pattern::PanelSideLayout side{{120, 360},  {1050, 330},           {120, 870}, {1050, 840, 900, 315},
                                        {120, 1380}, {1050, 1350, 600, 285}};
    at.rx = side;
    at.tx = side;
    d.icon = {QStringLiteral("744"), 0x1e4b8c};
    return d;
}

pattern::TransferStyle transferStyle() {
    pattern::TransferStyle t;
    // The download's messages are padded to 34 characters, the upload's
    // completion to 24.
    t.download = {
        QStringLiteral("Download:\r\nOpening COM port Error"), QStringLiteral("        Invalid COM Port          "),
        QStringLiteral("          Timeout Error           "), QStringLiteral("         Transfer Complete        "),
        QStringLiteral("       Communication Error        ")};
    t.upload = {QStringLiteral("Upload:\r\nOpening COM port Error"), QStringLiteral("Invalid COM Port"),
                QStringLiteral("Timeout Error"), QStringLiteral("   Transfer Complete    "),
                QStringLiteral("Communication Error")};
    // The prompt comes before "ul", and a blank follows it.
    t.uploadPromptBeforeCommand = true;
    t.uploadCommand = QByteArrayLiteral("ul\r ");
    t.lateAnswerIsTimeout = true;
    // The two guard rows are always marked: a download needs one channel more.
    t.minMarkedRows = 3;
    t.tooFewMarkedRows = QStringLiteral("ERROR! \r\nAt least one channel must be selected.");
    return t;
}

pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p;
    p.windowName = QStringLiteral("frmMQB744");
    p.designCaption = QStringLiteral("Chanmira / MQB-744 [v. 1.31]");
    for (int model = 0; model < kModelCount; ++model) p.bands.push_back(modelBand(model));
    p.recordsPerBand = 123;
    p.defaultsFileName = QStringLiteral("MQB744b");
    p.channelFileExt = QStringLiteral("*.744");
    p.saveFilter = QStringLiteral("MQB-744 files (*.744)|*.744|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("MQB-744 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.helpFile = QStringLiteral("Mqb744.hlp");
    p.manualFile = QStringLiteral("mqb744doc.pdf");
    p.helpCaption = QStringLiteral("M&QB-744 Help Contents");
    p.settingValue = QLatin1String(catalogue::settingValueOf(catalogue::Model::Mqb744));
    // Any key in the transmit frequency box ends the row's following; an
    // accepted transmit frequency only ends it when it differs.
    p.editRules.txKeyEndsFollowing = true;
    p.editRules.txCheckOnlyEndsFollowing = true;
    // A Cancel in the save and open dialogs ends them silently.
    p.fileDialogsCancelError = true;
    p.transfer = transferStyle();
    p.design = windowDesign();
    // The window's own state also knows which VHF model was chosen last.
    p.chooseBand = [](double mhz, const std::any& editorState) {
        const auto* share = std::any_cast<VhfShare>(&editorState);
        return chooseModel(mhz, !share || share->toModel0);
    };
    return p;
}

} // namespace

const pattern::EditorProfile& mqb744Profile() {
    static const pattern::EditorProfile profile = makeProfile();
    return profile;
}

} // namespace mqb744
