#include "editors/klx684rnq/Klx684RnqProfile.h"

#include "catalogue/ModelCatalogue.h"
#include "editors/klx684/Klx684Profile.h"

namespace klx684rnq {

namespace {

// The KLX-684 profile with what the KLX-684RNQ changes: its identity, files and
// filters, and where the guard channels stand.  The window design (its extra
// size included), the band rule, the VLO line form and the upload are the
// KLX-684's.
pattern::EditorProfile makeProfile() {
    pattern::EditorProfile p = klx684::klx684Profile();
    p.windowName = QStringLiteral("frmVRK684RNQ");
    p.designCaption = QStringLiteral("Chanmira / VRK-684RNQ [v1.31]");
    p.defaultsFileName = QStringLiteral("VRK684rnqb");
    p.channelFileExt = QStringLiteral("*.68m");
    p.saveFilter = QStringLiteral("KLX-684RNQ files (*.68m)|*.68m|All files (*.*)|*.*");
    // The open dialog names the model in lower case; its patterns are the save dialog's.
    p.openFilter = QStringLiteral("KLX-684rnq files (*.68m)|*.68m|All files (*.*)|*.*");
    p.exportFilter = QStringLiteral("KLX-684RNQ files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.settingValue = QLatin1String(catalogue::settingValueOf(catalogue::Model::Klx684Rnq));
    p.design.icon = {QStringLiteral("RNQ"), 0x3c2d6e};
    // The radio's answer that arrives in the poll in which the time limit
    // passes comes too late: the transfer has already timed out.
    p.transfer.lateAnswerIsTimeout = true;

    pattern::BandProfile& vhf = p.bands.at(0);
    vhf.rows = 200;
    vhf.guardRows = 0;

    // GD1 and GD2 follow channel 200 of the VLO band.  Their lines carry the
    // scan field, so they keep scan lists like any row; their marks tie to
    // channel 200's, and the side panel's receive side follows them as it
    // follows any row.
    pattern::BandProfile& vlo = p.bands.at(1);
    vlo.rows = 202;
    vlo.guardRows = 2;
    vlo.guard.marks = pattern::GuardPolicy::Marks::LinkedToLastChannel;
    vlo.guard.panelFollowsRxSide = true;
    p.lineRules.guardLineKeepsScan = true;
    return p;
}

} // namespace

const pattern::EditorProfile& klx684RnqProfile() {
    static const pattern::EditorProfile profile = makeProfile();
    return profile;
}

} // namespace klx684rnq
