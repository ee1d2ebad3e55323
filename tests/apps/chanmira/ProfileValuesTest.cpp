// Every pattern editor's effective profile values in one table: the window,
// files, texts, transfer rules and bands each editor is built from.  A model
// of the catalogue with a profile has its row here; one without has none.
// The values are spelt out on purpose, so that a changed one shows here.

#include "ModelProfiles.h"
#include "editors/pattern/data/BandValues.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using pattern::FreqCellForm;
using pattern::LineForm;
using Marks = pattern::GuardPolicy::Marks;
using platform::ColumnKind;

// One expected band, checked against p->band(b) at the same index. The fields follow the second
// half of the legend above the table, and rows fill them by position. Swapping two fields of the
// same type, such as two of the bools, would still compile and silently swap those expectations in
// every band row.
struct BandRow {
    // The braced thirteen-entry group at the head of each band row. It is handed whole to
    // testsupport::expectBandValues rather than compared field by field here.
    testsupport::BandValues values;
    // Compared with band.cellForm. The table uses BandForm, Trimmed and Plain8. The klx611 second
    // band is the only Plain8 row.
    FreqCellForm cellForm;
    // Compared with band.guard.rxTone. It is false in every band row of the table.
    bool guardRxTone;
    // Compared with band.guard.marks. All five mqb744 bands expect AlwaysOn, and the bands of
    // every other model expect LinkedToLastChannel.
    Marks guardMarks;
    // Compared with band.guard.panelFollowsRxSide. It is true only for the second band of
    // klx684rnq.
    bool panelFollowsRxSide;
    // Wrapped in a QByteArray for the comparison, so the escaped carriage returns are matched byte
    // for byte. Only mqb744 bands give a command, and its VLO and VLO2 bands give the same one.
    const char* radioTypeCommand;
    // Compared with band.carriesTones. It is false only for the VHFAM and UHFAM bands of worv3844.
    bool carriesTones;
    // Compared with band.descriptionColumnKind. In every model the first band expects Text and
    // each later band FixedText.
    ColumnKind descriptionColumnKind;
};

// One model's expected editor profile. key ties it to a catalogue entry through rowOf, and every
// other field is compared with what chanmira::profileOf returns for that model. Rows use
// designated initializers, which must follow declaration order, so reordering these fields breaks
// the build of every row until the rows are reordered too.
struct ProfileRow {
    const char* key; // the model's key in the catalogue
    // Every text field below is compared through QLatin1String, so each is read as Latin-1 bytes
    // against the profile's string.
    const char* windowName;
    const char* designCaption;
    // Compared with p->defaultsFileName. worv3844 expects "VRK664x", the one name here not ending
    // in "b".
    const char* defaultsFileName;
    const char* channelFileExt;
    // saveFilter and openFilter are checked separately because they can differ. In klx684rnq they
    // differ only in the case of the model name.
    const char* saveFilter;
    const char* openFilter;
    const char* exportFilter;
    const char* helpFile;
    const char* manualFile;
    const char* helpCaption;
    // Checked against the nested p->transfer.uploadPrompt, not a top-level field. The klx661,
    // klx684, klx684rnq and klx611 rows reuse other models' prompt texts.
    const char* uploadPrompt;
    // Checked against p->transfer.upload.portRefused, two levels down. Every row gives the same
    // text.
    const char* uploadPortRefused;
    // Checked twice, against this row and against the catalogue entry's own settingValue, so the
    // table and the catalogue must agree. Each row holds a different value.
    const char* settingValue;
    // Compared with p->recordsPerBand. The table uses 123, 201 and 203, and it is checked on its
    // own, apart from any band's rows.
    int recordsPerBand;
    // Compared with p->transfer.minMarkedRows: 3 for mqb744, 1 for worv3844 and 0 for the rest.
    int minMarkedRows;
    // Compared with p->transfer.lateAnswerIsTimeout. It is false only for klx644 and klx684.
    bool lateAnswerIsTimeout;
    // Compared with p->fileDialogsCancelError. It is true for mqb744, klx664, klx661 and worv3844,
    // the same four models whose txKeyEndsFollowing is true.
    bool fileDialogsCancelError;
    // Compared with p->editRules.txKeyEndsFollowing.
    bool txKeyEndsFollowing;
    // Compared with p->lineRules.guardLineKeepsScan. It is true only for klx684rnq.
    bool guardLineKeepsScan;
    // Compared with p->lineRules.dropVloLeadingCharacter. It is true for klx684 and klx684rnq,
    // whose second bands give a seven-character default text with no leading space.
    bool dropVloLeadingCharacter;
    // Order matters here: entry b is compared with p->band(b). The count must equal
    // p->bandCount(), or the test stops at that model. For example, worv3844 expects five bands
    // and klx644 two.
    std::vector<BandRow> bands;
};

// Bands: option, label, rows, guard rows, low, high and default MHz, default
// text, digits, box length, line form, default tone, exchange for the radio;
// then cell form, guard rows' receive tone, guard marks, panel follows the
// receive side, radio-type command, carries tones, description column kind.
const ProfileRow
    kProfiles[] =
        {
            {.key = "mqb744",
             .windowName = "frmMQB744",
             .designCaption = "Chanmira / MQB-744 [v. 1.31]",
             .defaultsFileName = "MQB744b",
             .channelFileExt = "*.744",
             .saveFilter = "MQB-744 files (*.744)|*.744|All files (*.*)|*.*",
             .openFilter = "MQB-744 files (*.744)|*.744|All files (*.*)|*.*",
             .exportFilter = "MQB-744 files (*.Txt)|*.Txt|All files (*.*)|*.*",
             .helpFile = "Mqb744.hlp",
             .manualFile = "mqb744doc.pdf",
             .helpCaption = "M&QB-744 Help Contents",
             .uploadPrompt = "",
             .uploadPortRefused = "Upload:\r\nOpening COM port Error",
             .settingValue = "1",
             .recordsPerBand = 123,
             .minMarkedRows = 3,
             .lateAnswerIsTimeout = true,
             .fileDialogsCancelError = true,
             .txKeyEndsFollowing = true,
             .guardLineKeepsScan = false,
             .dropVloLeadingCharacter = false,
             .bands =
                 {
                     {{"VHF", "KLX-780", 102, 2, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::AlwaysOn,
                      false,
                      "rt\r4\r",
                      true,
                      ColumnKind::Text},
                     {{"UHF", "KLX-248", 122, 2, 403, 512, 457, "457.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::AlwaysOn,
                      false,
                      "rt\r3\r",
                      true,
                      ColumnKind::FixedText},
                     {{"VLO", "KLX-84", 122, 2, 30, 50, 41, " 41.0000", 7, 7, LineForm::Vlo, 63, false},
                      FreqCellForm::Trimmed,
                      false,
                      Marks::AlwaysOn,
                      false,
                      "rt\r2\r",
                      true,
                      ColumnKind::FixedText},
                     {{"VHF2", "KLX-780B", 122, 2, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::AlwaysOn,
                      false,
                      "rt\r1\r",
                      true,
                      ColumnKind::FixedText},
                     {{"VLO2", "KLX-11", 122, 2, 66, 88, 71, " 71.0000", 7, 7, LineForm::Vlo, 63, false},
                      FreqCellForm::Trimmed,
                      false,
                      Marks::AlwaysOn,
                      false,
                      "rt\r2\r",
                      true,
                      ColumnKind::FixedText},
                 }},
            {.key = "klx644",
             .windowName = "frmVRK644",
             .designCaption = "Chanmira / VRK-644 [v1.31]",
             .defaultsFileName = "VRK644b",
             .channelFileExt = "*.644",
             .saveFilter = "KLX-644 files (*.644)|*.644|All files (*.*)|*.*",
             .openFilter = "KLX-644 files (*.644)|*.644|All files (*.*)|*.*",
             .exportFilter = "KLX-644 files (*.Txt)|*.Txt|All files (*.*)|*.*",
             .helpFile = "Vrk644.hlp",
             .manualFile = "vrk644doc.pdf",
             .helpCaption = "VRK6** Help Contents",
             .uploadPrompt = "Press ENTER on KLX-644\rto start Upload",
             .uploadPortRefused = "Upload:\r\nOpening COM port Error",
             .settingValue = "2",
             .recordsPerBand = 203,
             .minMarkedRows = 0,
             .lateAnswerIsTimeout = false,
             .fileDialogsCancelError = false,
             .txKeyEndsFollowing = false,
             .guardLineKeepsScan = false,
             .dropVloLeadingCharacter = false,
             .bands =
                 {
                     {{"VHF", "VHF", 202, 2, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::Text},
                     {{"UHF", "UHF", 200, 0, 403, 512, 457, "457.0000", 8, 8, LineForm::Regular, 63, true},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                 }},
            {.key = "klx664",
             .windowName = "frmVRK664",
             .designCaption = "Chanmira / VRK-664 [v. 1.31]",
             .defaultsFileName = "VRK664b",
             .channelFileExt = "*.664",
             .saveFilter = "KLX-664 files (*.664)|*.664|All files (*.*)|*.*",
             .openFilter = "KLX-664 files (*.664)|*.664|All files (*.*)|*.*",
             .exportFilter = "KLX-664 files (*.Txt)|*.Txt|All files (*.*)|*.*",
             .helpFile = "Vrk664.hlp",
             .manualFile = "vrk664doc.pdf",
             .helpCaption = "VRK6** Help Contents",
             .uploadPrompt = "Press ENTER on KLX-664\rto start Upload",
             .uploadPortRefused = "Upload:\r\nOpening COM port Error",
             .settingValue = "3",
             .recordsPerBand = 201,
             .minMarkedRows = 0,
             .lateAnswerIsTimeout = true,
             .fileDialogsCancelError = true,
             .txKeyEndsFollowing = true,
             .guardLineKeepsScan = false,
             .dropVloLeadingCharacter = false,
             .bands =
                 {
                     {{"VHF", "VHF", 200, 0, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 0, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::Text},
                     {{"UHF", "UHF", 200, 0, 403, 512, 457, "457.0000", 8, 8, LineForm::Regular, 0, true},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                     {{"VLO", "VLO", 200, 0, 30, 50, 41, " 41.0000", 7, 7, LineForm::VloLetterL, 0, false},
                      FreqCellForm::Trimmed,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                 }},
            {.key = "klx661",
             .windowName = "frmVRK661",
             .designCaption = "Chanmira / VRK-661 [v1.31]",
             .defaultsFileName = "VRK661b",
             .channelFileExt = "*.661",
             .saveFilter = "KLX-661 files (*.661)|*.661|All files (*.*)|*.*",
             .openFilter = "KLX-661 files (*.661)|*.661|All files (*.*)|*.*",
             .exportFilter = "KLX-661 files (*.Txt)|*.Txt|All files (*.*)|*.*",
             .helpFile = "Vrk664.hlp",
             .manualFile = "vrk664doc.pdf",
             .helpCaption = "VRK6** Help Contents",
             .uploadPrompt = "Press ENTER on KLX-664\rto start Upload",
             .uploadPortRefused = "Upload:\r\nOpening COM port Error",
             .settingValue = "5",
             .recordsPerBand = 201,
             .minMarkedRows = 0,
             .lateAnswerIsTimeout = true,
             .fileDialogsCancelError = true,
             .txKeyEndsFollowing = true,
             .guardLineKeepsScan = false,
             .dropVloLeadingCharacter = false,
             .bands =
                 {
                     {{"VHF", "VHF", 200, 0, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 0, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::Text},
                     {{"UHF", "UHF", 200, 0, 403, 512, 457, "457.0000", 8, 8, LineForm::Regular, 0, true},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                     {{"VLO", "VLO", 200, 0, 66, 88, 75, " 75.0000", 7, 7, LineForm::VloLetterL, 0, false},
                      FreqCellForm::Trimmed,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                 }},
            {.key = "klx684",
             .windowName = "frmVRK684",
             .designCaption = "Chanmira / VRK-684 [v1.31]",
             .defaultsFileName = "VRK684b",
             .channelFileExt = "*.684",
             .saveFilter = "KLX-684 files (*.684)|*.684|All files (*.*)|*.*",
             .openFilter = "KLX-684 files (*.684)|*.684|All files (*.*)|*.*",
             .exportFilter = "KLX-684 files (*.Txt)|*.Txt|All files (*.*)|*.*",
             .helpFile = "Vrk644.hlp",
             .manualFile = "vrk644doc.pdf",
             .helpCaption = "VRK6** Help Contents",
             .uploadPrompt = "Press ENTER on KLX-644\rto start Upload",
             .uploadPortRefused = "Upload:\r\nOpening COM port Error",
             .settingValue = "6",
             .recordsPerBand = 203,
             .minMarkedRows = 0,
             .lateAnswerIsTimeout = false,
             .fileDialogsCancelError = false,
             .txKeyEndsFollowing = false,
             .guardLineKeepsScan = false,
             .dropVloLeadingCharacter = true,
             .bands =
                 {
                     {{"VHF", "VHF", 202, 2, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::Text},
                     {{"UHF", "VLO", 200, 0, 30, 50, 41, "41.0000", 7, 8, LineForm::Vlo, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                 }},
            {.key = "klx684rnq",
             .windowName = "frmVRK684RNQ",
             .designCaption = "Chanmira / VRK-684RNQ [v1.31]",
             .defaultsFileName = "VRK684rnqb",
             .channelFileExt = "*.68m",
             .saveFilter = "KLX-684RNQ files (*.68m)|*.68m|All files (*.*)|*.*",
             .openFilter = "KLX-684rnq files (*.68m)|*.68m|All files (*.*)|*.*",
             .exportFilter = "KLX-684RNQ files (*.Txt)|*.Txt|All files (*.*)|*.*",
             .helpFile = "Vrk644.hlp",
             .manualFile = "vrk644doc.pdf",
             .helpCaption = "VRK6** Help Contents",
             .uploadPrompt = "Press ENTER on KLX-644\rto start Upload",
             .uploadPortRefused = "Upload:\r\nOpening COM port Error",
             .settingValue = "7",
             .recordsPerBand = 203,
             .minMarkedRows = 0,
             .lateAnswerIsTimeout = true,
             .fileDialogsCancelError = false,
             .txKeyEndsFollowing = false,
             .guardLineKeepsScan = true,
             .dropVloLeadingCharacter = true,
             .bands =
                 {
                     {{"VHF", "VHF", 200, 0, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::Text},
                     {{"UHF", "VLO", 202, 2, 30, 50, 41, "41.0000", 7, 8, LineForm::Vlo, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      true,
                      "",
                      true,
                      ColumnKind::FixedText},
                 }},
            {.key = "klx611",
             .windowName = "frmVRK611",
             .designCaption = "Chanmira / VRK-611 [v1.31]",
             .defaultsFileName = "VRK611b",
             .channelFileExt = "*.611",
             .saveFilter = "KLX-611 files (*.611)|*.611|All files (*.*)|*.*",
             .openFilter = "KLX-611 files (*.611)|*.611|All files (*.*)|*.*",
             .exportFilter = "KLX-611 files (*.Txt)|*.Txt|All files (*.*)|*.*",
             .helpFile = "Vrk644.hlp",
             .manualFile = "vrk644doc.pdf",
             .helpCaption = "VRK6** Help Contents",
             .uploadPrompt = "Press ENTER on KLX-644\rto start Upload",
             .uploadPortRefused = "Upload:\r\nOpening COM port Error",
             .settingValue = "8",
             .recordsPerBand = 203,
             .minMarkedRows = 0,
             .lateAnswerIsTimeout = true,
             .fileDialogsCancelError = false,
             .txKeyEndsFollowing = false,
             .guardLineKeepsScan = false,
             .dropVloLeadingCharacter = false,
             .bands =
                 {
                     {{"VHF", "VHF", 202, 2, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::Text},
                     {{"UHF", "VLO", 200, 0, 66, 88, 75, "75.0000", 7, 8, LineForm::Vlo, 63, false},
                      FreqCellForm::Plain8,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                 }},
            {.key = "worv3844",
             .windowName = "frmVRK3844",
             .designCaption = "Chanmira / WORV-3844 / WORV-5944 / WORV-5844 [v.1.31]",
             .defaultsFileName = "VRK664x",
             .channelFileExt = "*.344",
             .saveFilter = "WORV-3444 files (*.344)|*.344|All files (*.*)|*.*",
             .openFilter = "WORV-3444 files (*.344)|*.344|All files (*.*)|*.*",
             .exportFilter = "KLX-664 files (*.Txt)|*.Txt|All files (*.*)|*.*",
             .helpFile = "Vrk664.hlp",
             .manualFile = "vrk664doc.pdf",
             .helpCaption = "WORV3844 Help Contents",
             .uploadPrompt = "Press HOME on WORV-3844\rto start Upload",
             .uploadPortRefused = "Upload:\r\nOpening COM port Error",
             .settingValue = "9",
             .recordsPerBand = 201,
             .minMarkedRows = 1,
             .lateAnswerIsTimeout = true,
             .fileDialogsCancelError = true,
             .txKeyEndsFollowing = true,
             .guardLineKeepsScan = false,
             .dropVloLeadingCharacter = false,
             .bands =
                 {
                     {{"VHF", "VHF", 200, 0, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 0, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::Text},
                     {{"UHF", "UHF", 200, 0, 403, 512, 457, "457.0000", 8, 8, LineForm::Regular, 0, true},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                     {{"VLO", "VLO", 200, 0, 30, 50, 41, " 41.0000", 7, 7, LineForm::VloLetterL, 0, false},
                      FreqCellForm::Trimmed,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      true,
                      ColumnKind::FixedText},
                     {{"VHFAM", "VHF AM", 200, 0, 118, 137, 118, "118.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      false,
                      ColumnKind::FixedText},
                     {{"UHFAM", "UHF AM", 200, 0, 225, 400, 300, "300.0000", 8, 8, LineForm::Regular, 63, false},
                      FreqCellForm::BandForm,
                      false,
                      Marks::LinkedToLastChannel,
                      false,
                      "",
                      false,
                      ColumnKind::FixedText},
                 }},
};

// Finds a row by comparing the text of each key with the given view, not the pointers. The search
// runs in table order and returns the first match, so a second row with the same key would never
// be read. It returns nullptr when no row matches. The pointer refers into the static table and
// stays valid for the whole run.
const ProfileRow* rowOf(std::string_view key) {
    for (const ProfileRow& row : kProfiles)
        if (key == row.key) return &row;
    return nullptr;
}

// The loop is driven by the catalogue, not by the table. A table row whose key matches no
// catalogue entry is never looked at, while every catalogue model is checked either for a full row
// or for the absence of one.
TEST(EditorProfiles, EveryEditorsEffectiveValues) {
    for (const catalogue::ModelInfo& model : catalogue::kModels) {
        // Every failure reported inside this iteration carries the model's key, so a mismatch can
        // be traced to its row.
        SCOPED_TRACE(model.key);
        const pattern::EditorProfile* p = chanmira::profileOf(model.model);
        const ProfileRow* e = rowOf(model.key);
        // A model without an editor profile must also have no row. A row left behind for such a
        // model fails here instead of going unnoticed.
        if (!p) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        // ASSERT_NE returns from the whole test body, not just this iteration, so a model with a
        // profile but no row also leaves every later catalogue model unchecked.
        ASSERT_NE(e, nullptr);
        // Each EXPECT_EQ records a failure and carries on, so one run lists every differing field
        // of a model rather than stopping at the first.
        EXPECT_EQ(p->windowName, QLatin1String(e->windowName));
        EXPECT_EQ(p->designCaption, QLatin1String(e->designCaption));
        EXPECT_EQ(p->defaultsFileName, QLatin1String(e->defaultsFileName));
        EXPECT_EQ(p->channelFileExt, QLatin1String(e->channelFileExt));
        EXPECT_EQ(p->saveFilter, QLatin1String(e->saveFilter));
        EXPECT_EQ(p->openFilter, QLatin1String(e->openFilter));
        EXPECT_EQ(p->exportFilter, QLatin1String(e->exportFilter));
        EXPECT_EQ(p->helpFile, QLatin1String(e->helpFile));
        EXPECT_EQ(p->manualFile, QLatin1String(e->manualFile));
        EXPECT_EQ(p->helpCaption, QLatin1String(e->helpCaption));
        EXPECT_EQ(p->transfer.uploadPrompt, QLatin1String(e->uploadPrompt));
        // The refusal text sits under transfer.upload, one level deeper than the prompt checked
        // just above.
        EXPECT_EQ(p->transfer.upload.portRefused, QLatin1String(e->uploadPortRefused));
        EXPECT_EQ(p->settingValue, QLatin1String(e->settingValue));
        // Ties the profile to the catalogue as well as to the table. If the table and the
        // catalogue disagree, one of the two lines fails even when the profile matches the other.
        EXPECT_EQ(p->settingValue, QLatin1String(model.settingValue));
        // The integer fields are compared directly, with no conversion.
        EXPECT_EQ(p->recordsPerBand, e->recordsPerBand);
        EXPECT_EQ(p->transfer.minMarkedRows, e->minMarkedRows);
        EXPECT_EQ(p->transfer.lateAnswerIsTimeout, e->lateAnswerIsTimeout);
        EXPECT_EQ(p->fileDialogsCancelError, e->fileDialogsCancelError);
        EXPECT_EQ(p->editRules.txKeyEndsFollowing, e->txKeyEndsFollowing);
        EXPECT_EQ(p->lineRules.guardLineKeepsScan, e->guardLineKeepsScan);
        EXPECT_EQ(p->lineRules.dropVloLeadingCharacter, e->dropVloLeadingCharacter);
        // The int cast keeps both sides of the comparison the same type. Like the assertion above,
        // a mismatch ends the whole test, since indexing bands beyond either length would be
        // unsafe.
        ASSERT_EQ(p->bandCount(), int(e->bands.size()));
        // Walks the bands by index, so the table's band order must match the profile's. Two
        // correct bands listed in swapped order fail on every field that differs between them.
        for (int b = 0; b < p->bandCount(); ++b) {
            const pattern::BandProfile& band = p->band(b);
            // The row's vector is indexed with size_t, hence the cast. b stays below bandCount,
            // which the assertion made equal to the vector's size.
            const BandRow& eb = e->bands[size_t(b)];
            // The helper reports its own mismatches for the thirteen grouped values, and the test
            // then goes on to the band's remaining fields.
            testsupport::expectBandValues(band, eb.values);
            EXPECT_EQ(band.cellForm, eb.cellForm);
            EXPECT_EQ(band.guard.rxTone, eb.guardRxTone);
            // Reads the guard settings from the nested band.guard, as do the lines before and
            // after.
            EXPECT_EQ(band.guard.marks, eb.guardMarks);
            EXPECT_EQ(band.guard.panelFollowsRxSide, eb.panelFollowsRxSide);
            // The byte array holds the row's command without its terminator. The profile's command
            // must match it byte for byte, including the carriage returns, and an empty row text
            // expects an empty command.
            EXPECT_EQ(band.radioTypeCommand, QByteArray(eb.radioTypeCommand));
            EXPECT_EQ(band.carriesTones, eb.carriesTones);
            // The enum values are compared directly, so adding a new ColumnKind value needs no
            // change here. Only the rows that expect it do.
            EXPECT_EQ(band.descriptionColumnKind, eb.descriptionColumnKind);
        }
    }
}

} // namespace
