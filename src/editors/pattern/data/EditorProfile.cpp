#include "editors/pattern/data/EditorProfile.h"

namespace pattern {

bool EditorProfile::isGuardRow(int band, int row) const
{
    if (!hasBand(band))
        return false;
    const BandProfile& b = bands[static_cast<size_t>(band)];
    return b.guardRows > 0 && row >= b.rows - 2;
}

bool EditorProfile::readsGuardLetterLines() const
{
    for (const BandProfile& b : bands) {
        if (b.guardRows > 0)
            return true;
    }
    return false;
}

std::function<int(double)> bandAbove(double boundMHz, int bandAbove, int bandAtOrBelow)
{
    return [=](double mhz) { return mhz > boundMHz ? bandAbove : bandAtOrBelow; };
}

namespace {

EditorProfile makeKlx644Profile()
{
    EditorProfile p;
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
    p.uploadPrompt = QStringLiteral("Press ENTER on KLX-644\rto start Upload");
    p.settingValue = QStringLiteral("2");

    const BandProfile vhf{
        .optionName = QStringLiteral("VHF"),
        .label = QStringLiteral("VHF"),
        .rows = 202,
        .guardRows = 2,
        .lowMHz = 138,
        .highMHz = 174,
        .defaultMHz = 157,
        .defaultFreqText = QByteArrayLiteral("157.0000"),
    };
    const BandProfile uhf{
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
    p.chooseBand = bandAbove(vhf.highMHz, 1, 0);
    return p;
}

} // namespace

const EditorProfile& klx644Profile()
{
    static const EditorProfile profile = makeKlx644Profile();
    return profile;
}

} // namespace pattern
