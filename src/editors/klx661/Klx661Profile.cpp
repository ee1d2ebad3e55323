#include "editors/klx661/Klx661Profile.h"

#include "catalogue/ModelCatalogue.h"
#include "editors/klx664/Klx664Profile.h"
#include "platform/WindowFont.h"

namespace klx661 {

namespace {

// The KLX-664 profile with what the KLX-661 changes: its VLO band, the band
// rule that follows from it, its files, caption and setting value, and a
// window in the platform's font with a maximize button.  Help files and the
// upload prompt are the KLX-664's, word for word.
pattern::EditorProfile makeProfile() {
    using klx664::kUhf;
    using klx664::kVhf;
    using klx664::kVlo;
    pattern::EditorProfile p = klx664::klx664Profile();
    p.windowName = QStringLiteral("frmVRK661");
    p.designCaption = QStringLiteral("Chanmira / VRK-661 [v1.31]");
    p.defaultsFileName = QStringLiteral("VRK661b");
    p.channelFileExt = QStringLiteral("*.661");
    p.saveFilter = QStringLiteral("KLX-661 files (*.661)|*.661|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("KLX-661 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.settingValue = QLatin1String(catalogue::settingValueOf(catalogue::Model::Klx661));

    pattern::BandProfile& vlo = p.bands.at(kVlo);
    vlo.lowMHz = 66;
    vlo.highMHz = 88;
    vlo.defaultMHz = 75;
    vlo.defaultFreqText = QByteArrayLiteral(" 75.0000");
    p.chooseBand = [](double f, const std::any&) { return f > 174 ? int(kUhf) : f > 88 ? int(kVhf) : int(kVlo); };

    pattern::WindowDesign& d = p.design;
    d.widthTwips = 9735;
    d.windowFont = {};
    d.panelFontPoints = platform::kWindowFontPoints;
    d.maximizeButton = true;
    d.comPortMenuName = QStringLiteral("mnuTest");
    return p;
}

} // namespace

const pattern::EditorProfile& klx661Profile() {
    static const pattern::EditorProfile profile = makeProfile();
    return profile;
}

} // namespace klx661
