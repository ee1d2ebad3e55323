#pragma once
// The constants in which one pattern editor differs from another: its bands
// with their limits, rows and line forms, its file names, dialog filters,
// prompts and settings value, and the rules by which its channel lines are
// read.  Every pattern editor builds one profile in its own folder.

#include "editors/pattern/data/TransferStyle.h"
#include "editors/pattern/data/WindowDesign.h"
#include "platform/ColumnKind.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <any>
#include <functional>
#include <vector>

namespace pattern {

// The band a channel line belongs to, from its receive frequency and the
// editor's own state in the window reading it.
using BandChoice = std::function<int(double rxMHz, const std::any& editorState)>;

// How a band's channel lines carry their frequencies and scan lists.
enum class LineForm {
    Regular,   // "157.0000" at 15-22 and 26-33, ScanText at 71-75
    Vlo,       // " 41.0000": one blank and the 7-character text; ScanText as regular
    VloLetterL // as Vlo, with "L " at 71-72 instead of the scan field, mode flag at 73
};

// How a band's frequencies show in its grid cells: in the band's own form
// ("157.0000 ", or the seven characters of a VLO band and two blanks), or in
// the plain eight-character cell of the wide bands also on a seven-character
// band (the text as it stands, leading blank included), or trimmed: the first
// eight characters as stored without blanks around them ("41.0000").  With the
// trimmed form the side panel's boxes show the stored text without its leading
// blanks, cut to the band's frequency length.
enum class FreqCellForm { BandForm, Plain8, Trimmed };

// What guard rows (GD1 and GD2, the last two rows of a band that has them)
// take of the side panel and the grid besides their frequencies and transmit
// side.
struct GuardPolicy {
    // A receive tone can be chosen on a guard row (otherwise the cell stays
    // blank and the list is left alone).
    bool rxTone = false;
    // How the download marks of the guard rows go: linked to the last
    // ordinary channel (a marked guard row marks it and both guard rows; an
    // unmarked one, or that channel unmarked, clears both), or always marked:
    // guard rows are rendered with "1" whatever mark they are given, a mark
    // cleared in the grid is written back at once, and Select All and Clear
    // All leave them alone.
    enum class Marks { LinkedToLastChannel, AlwaysOn };
    Marks marks = Marks::LinkedToLastChannel;
    // The side panel's receive side follows a guard row as any other row:
    // entering one selects the tone its (blank) tone cell names, and the panel
    // shows the guard record's receive tone and code.  Otherwise the receive
    // tone list and code box keep what the row before left in them.
    bool panelFollowsRxSide = false;
    // Set Channels to Default gives the guard rows channel 1's frequencies,
    // transmit tone and code, mode, link and description (numbered or not),
    // in record and grid alike; they keep their receive tone and code and
    // their scan lists.  Otherwise a guard row keeps its channel and takes
    // only a numbered description.
    bool takesChannel1 = false;
};

struct BandProfile {
    QString optionName;         // the band's option button ("VHF", "UHF")
    QString label;              // caption beside it ("VHF", "UHF", "VLO")
    int rows = 0;               // table and grid rows in use, guard rows included
    int guardRows = 0;          // 2 when the band ends with GD1 and GD2, else 0
    int lowMHz = 0;             // lowest whole MHz accepted
    int highMHz = 0;            // highest whole MHz accepted
    int defaultMHz = 0;         // frequency of the created default channel
    QByteArray defaultFreqText; // rxFreq and txFreq of the created default record
    int freqDigits = 8;         // characters of a frequency text (7 on VLO bands)
    int boxMaxLength = 8;       // maxLength of the side panel's frequency boxes
    int freqBoxWidthTwips = 0;  // their width while the band shows (0: the window design's)
    qint16 defaultTone = 63;    // both tones of the created default record (Off)
    LineForm lineForm = LineForm::Regular;
    // Lines sent to the radio from this band exchange the first characters of
    // the receive and transmit frequencies.
    bool exchangeForRadio = false;
    FreqCellForm cellForm = FreqCellForm::BandForm;
    GuardPolicy guard{};
    // The grid's kind of the description column: typed in place (Text) or
    // fixed text.
    platform::ColumnKind descriptionColumnKind = platform::ColumnKind::FixedText;
    // Sent paced right after the port opens, before any prompt and command
    // ("rt" CR digit CR); empty for none.
    QByteArray radioTypeCommand{};
    // The band's channels carry tones and codes (the AM bands of some radios
    // carry neither).
    bool carriesTones = true;
    // Channels of this band can be uploaded from the radio; while a band that
    // cannot is shown, Upload is disabled.
    bool uploadAllowed = true;
    // The side panel shows the code boxes and their labels while this band is
    // shown, and codes can be typed into the grid's code columns.  A radio
    // without codes keeps the codes its records hold (000) out of reach.
    bool showsCodeFields = true;
    // Codes can be typed into the band's code boxes and cells: it carries
    // tones and codes and shows its code fields.
    bool takesCodes() const { return carriesTones && showsCodeFields; }
    // The prompts of the transfers while this band is shown, where they name
    // the band's radio; empty: the editor's (TransferStyle).
    QString downloadPrompt{};
    QString uploadPrompt{};
    // The save and open dialogs' filter while this band is shown, where it
    // names the band's radio; empty: the editor's saveFilter and openFilter.
    QString fileFilter{};
};

// Per-editor rules of the channel line reader.
struct LineRules {
    // Guard lines keep the scan field (60-64) before the mode flag, and guard
    // rows keep the scan lists typed into them.
    bool guardLineKeepsScan = false;
    // On bands with 7-character frequencies, a field that is longer than 7
    // characters once trimmed and begins with "?" or "0" loses that character.
    bool dropVloLeadingCharacter = false;
};

// Per-editor rules of editing in the side panel.
struct EditRules {
    // Every key typed in the transmit frequency box ends the row's following
    // of its receive side (accepted or refused; Return once its checks
    // passed), and the link indicator shows "<>" until the next row store
    // shows " =".
    bool txKeyEndsFollowing = false;
    // A transmit frequency accepted when its box is left only ever ends the
    // row's following (when the two texts differ); otherwise the row follows
    // exactly when the two texts are equal.
    bool txCheckOnlyEndsFollowing = false;
};

struct EditorProfile {
    QString windowName;    // the window's object name
    QString designCaption; // "Chanmira / <model> [v1.31]"
    std::vector<BandProfile> bands;
    int recordsPerBand = 203; // records of each band's table (rows beyond the grid are spare)
    QString defaultsFileName; // no extension, no folder: lies in the current directory
    QString channelFileExt;   // "*.<ext>"
    QString saveFilter;
    QString openFilter;
    QString exportFilter;
    QString helpFile;
    QString manualFile;
    QString helpCaption;
    QString settingValue; // radioTypeSetting value of this editor
    LineRules lineRules;
    EditRules editRules;
    // A Cancel in the save and open dialogs ends the command at once (the
    // text export's dialog always does).
    bool fileDialogsCancelError = false;
    TransferStyle transfer; // the upload prompt, texts and rules of the transfers
    WindowDesign design;
    // The band rule: the band a channel line's receive frequency (columns
    // 15-22, in MHz as lineBand gives it) goes to, which decides between
    // bands whose checks both accept it (lineBelongsToBand).  Always gives a
    // band, also for a value in no band.  `editorState` is the
    // window's own state of the editor (ChannelSheet::editorState; empty
    // without a window), for an editor whose choice also depends on it.
    BandChoice chooseBand;

    int bandCount() const { return static_cast<int>(bands.size()); }
    bool hasBand(int band) const { return band >= 0 && band < bandCount(); }
    const BandProfile& band(int b) const { return bands[size_t(b)]; }
    // True for the rows from rows-2 on of a band that ends with guard rows.
    bool isGuardRow(int band, int row) const;
    // True for a guard row of a band whose guard rows are always marked.
    bool isAlwaysMarked(int band, int row) const;
    // The guard rows' receive side, written once.  A row takes a receive
    // tone picked in its grid cell, and its cell shows the row's tone,
    // unless it is a guard row of a band whose guard rows take none.  The
    // side panel's receive side shows a row's tone where the row takes one
    // or the panel follows a guard row's receive side, its code unless it is
    // a guard row whose receive side the panel does not follow; what it does
    // not show stays as the row before left it.
    bool rowTakesRxTone(int band, int row) const;
    bool panelShowsRxTone(int band, int row) const;
    bool panelShowsRxCode(int band, int row) const;
    // "GD1"/"GD2" on the guard rows, else the channel number "001" .. "200".
    QString channelLabel(int band, int row) const;
    // True when some band has guard rows: a line beginning "G" then names a
    // guard row of the current band.
    bool readsGuardLetterLines() const;
};

// A band rule with one bound: above `boundMHz` the line belongs to
// `bandAbove`, otherwise to `bandAtOrBelow`.
BandChoice bandAbove(double boundMHz, int bandAbove, int bandAtOrBelow);

} // namespace pattern
