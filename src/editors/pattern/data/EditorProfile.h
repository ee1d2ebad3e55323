#pragma once
// The constants in which one pattern editor differs from another: its bands
// with their limits, rows and line forms, its file names, dialog filters,
// prompts and settings value, and the rules by which its channel lines are
// read.  Every pattern editor builds one profile in its own folder.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace pattern {

// How a band's channel lines carry their frequencies and scan lists.
enum class LineForm {
    Regular,    // "157.0000" at 15-22 and 26-33, ScanText at 71-75
    Vlo,        // " 41.0000": one blank and the 7-character text; ScanText as regular
    VloLetterL  // as Vlo, with "L " at 71-72 instead of the scan field, mode flag at 73
};

struct BandProfile {
    QString optionName;           // the band's option button ("VHF", "UHF")
    QString label;                // caption beside it ("VHF", "UHF", "VLO")
    int rows = 0;                 // table and grid rows in use, guard rows included
    int guardRows = 0;            // 2 when the band ends with GD1 and GD2, else 0
    int lowMHz = 0;               // lowest whole MHz accepted
    int highMHz = 0;              // highest whole MHz accepted
    int defaultMHz = 0;           // frequency of the created default channel
    QByteArray defaultFreqText;   // rxFreq and txFreq of the created default record
    int freqDigits = 8;           // characters of a frequency text (7 on VLO bands)
    int boxMaxLength = 8;         // MaxLength of the side panel's frequency boxes
    qint16 defaultTone = 63;      // both tones of the created default record (Off)
    LineForm lineForm = LineForm::Regular;
    // Lines sent to the radio from this band exchange the first characters of
    // the receive and transmit frequencies.
    bool exchangeForRadio = false;
};

// Per-editor rules of the channel line reader.
struct LineRules {
    // Guard lines keep the scan field (60-64) before the mode flag.
    bool guardLineKeepsScan = false;
    // On bands with 7-character frequencies, a field that is longer than 7
    // characters once trimmed and begins with "?" or "0" loses that character.
    bool dropVloLeadingCharacter = false;
};

struct EditorProfile {
    QString designCaption;        // "Chanmira / VRK-644 [v1.31]"
    std::vector<BandProfile> bands;
    int recordsPerBand = 203;     // records of each band's table (rows beyond the grid are spare)
    QString defaultsFileName;     // no extension, no folder: lies in the current directory
    QString channelFileExt;       // "*.644"
    QString saveFilter;
    QString openFilter;
    QString exportFilter;
    QString helpFile;
    QString manualFile;
    QString helpCaption;
    QString uploadPrompt;
    QString settingValue;         // RadioTypeSetting value of this editor
    LineRules lineRules;
    // The band that a channel file's or an upload's first line belongs to,
    // from the numeric value of its trimmed receive frequency (columns 15-22).
    // Always gives a band, also for a value in no band.
    std::function<int(double rxMHz)> chooseBand;

    int bandCount() const { return static_cast<int>(bands.size()); }
    bool hasBand(int band) const { return band >= 0 && band < bandCount(); }
    // True for the rows from rows-2 on of a band that ends with guard rows.
    bool isGuardRow(int band, int row) const;
    // True when some band has guard rows: a line beginning "G" then names a
    // guard row of the current band.
    bool readsGuardLetterLines() const;
};

// A band rule with one bound: above `boundMHz` the line belongs to
// `bandAbove`, otherwise to `bandAtOrBelow`.
std::function<int(double)> bandAbove(double boundMHz, int bandAbove, int bandAtOrBelow);

} // namespace pattern
