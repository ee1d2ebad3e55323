#pragma once
// Profiles of the other pattern editors, as far as their channel lines need
// them, so the codec is checked against every line form it serves.

#include "editors/pattern/data/EditorProfile.h"

namespace patterntest {

inline pattern::BandProfile band(const char* label, int rows, int guardRows, int low, int high, const char* defaultText,
                                 int freqDigits = 8, pattern::LineForm form = pattern::LineForm::Regular,
                                 bool exchange = false) {
    pattern::BandProfile b;
    b.optionName = QString::fromLatin1(label);
    b.label = QString::fromLatin1(label);
    b.rows = rows;
    b.guardRows = guardRows;
    b.lowMHz = low;
    b.highMHz = high;
    b.defaultFreqText = defaultText;
    b.freqDigits = freqDigits;
    b.lineForm = form;
    b.exchangeForRadio = exchange;
    return b;
}

// KLX-684: VHF with guard rows, VLO 30-50 MHz; a line above 50 MHz is VHF.
inline pattern::EditorProfile klx684() {
    pattern::EditorProfile p;
    p.defaultsFileName = "VRK684b";
    p.bands = {band("VHF", 202, 2, 138, 174, "157.0000"),
               band("VLO", 200, 0, 30, 50, "41.0000", 7, pattern::LineForm::Vlo)};
    p.lineRules.dropVloLeadingCharacter = true;
    p.chooseBand = pattern::bandAbove(50, 0, 1);
    return p;
}

// KLX-684RNQ: the guard rows are the VLO band's and keep the scan field.
inline pattern::EditorProfile klx684rnq() {
    pattern::EditorProfile p;
    p.bands = {band("VHF", 200, 0, 138, 174, "157.0000"),
               band("VLO", 202, 2, 30, 50, "41.0000", 7, pattern::LineForm::Vlo)};
    p.lineRules.guardLineKeepsScan = true;
    p.lineRules.dropVloLeadingCharacter = true;
    p.chooseBand = pattern::bandAbove(50, 0, 1);
    return p;
}

// KLX-611: VLO at 66-88 MHz, frequencies stored exactly as read.
inline pattern::EditorProfile klx611() {
    pattern::EditorProfile p;
    p.bands = {band("VHF", 202, 2, 138, 174, "157.0000"),
               band("VLO", 200, 0, 66, 88, "75.0000", 7, pattern::LineForm::Vlo)};
    p.chooseBand = pattern::bandAbove(88, 0, 1);
    return p;
}

// KLX-664: three bands, no guard rows, "L " on VLO, exchange on UHF.
inline pattern::EditorProfile klx664() {
    pattern::EditorProfile p;
    p.recordsPerBand = 201;
    p.bands = {band("VHF", 200, 0, 138, 174, "157.0000"),
               band("UHF", 200, 0, 403, 512, "457.0000", 8, pattern::LineForm::Regular, true),
               band("VLO", 200, 0, 30, 50, "41.0000", 7, pattern::LineForm::VloLetterL)};
    p.chooseBand = [](double f, const std::any&) { return f > 174 ? 1 : f > 50 ? 0 : 2; };
    return p;
}

// WORV-3844: five bands, two of them AM bands.
inline pattern::EditorProfile worv3844() {
    pattern::EditorProfile p;
    p.recordsPerBand = 201;
    p.bands = {band("VHF", 200, 0, 138, 174, "157.0000"),
               band("UHF", 200, 0, 403, 512, "457.0000", 8, pattern::LineForm::Regular, true),
               band("VLO", 200, 0, 30, 50, "41.0000", 7, pattern::LineForm::VloLetterL),
               band("VHFAM", 200, 0, 118, 137, "127.0000"), band("UHFAM", 200, 0, 225, 400, "300.0000")};
    // The AM bands carry no tones and no codes.
    p.bands[3].carriesTones = false;
    p.bands[4].carriesTones = false;
    p.chooseBand = [](double f, const std::any&) {
        if (f > 174) return f >= 403 ? 1 : 4;
        if (f > 50) return f >= 138 ? 0 : 3;
        return 2;
    };
    return p;
}

// MQB-744: five models, each ending with two guard rows numbered on.
inline pattern::EditorProfile mqb744() {
    pattern::EditorProfile p;
    p.recordsPerBand = 123;
    p.bands = {band("VHF", 102, 2, 138, 174, "157.0000"), band("UHF", 122, 2, 403, 512, "457.0000"),
               band("VLO", 122, 2, 30, 50, " 41.0000", 7, pattern::LineForm::Vlo),
               band("VHF2", 122, 2, 138, 174, "157.0000"),
               band("VLO2", 122, 2, 66, 88, " 71.0000", 7, pattern::LineForm::Vlo)};
    p.chooseBand = [](double f, const std::any&) { return f > 174 ? 1 : f > 88 ? 0 : f > 50 ? 4 : 2; };
    return p;
}

} // namespace patterntest
