#pragma once
// The boxes of a pattern editor's side panel, built from the window design:
// the frames "Basic Information", "Rx Information" and "Tx Information" with
// their labels, boxes and lists, and the link indicator on windows that have
// one.  Boxes keep their designed places but grow where their font needs more
// room.  The side panel holds them const: once built, no box is replaced, and
// what changes later is only which of them show and how wide the frequency
// boxes are.

#include "editors/pattern/data/WindowDesign.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QString;
class QWidget;

namespace platform {
class TextBox;
}

namespace pattern {

class PanelBoxes {
public:
    // Builds the frames into `area` (the window's panel area).
    PanelBoxes(QWidget* area, const WindowDesign& design);

    // Fills the tone lists with the tone texts and Modes with "Narrow" and
    // "Wide", selecting nothing and running no list's Click, and widens the
    // lists and the description and code boxes to show their texts whole.
    void fillLists() const;
    // The tab order Modes, RFrq, RCTC, RDPL, TFrq, TCTC, TDPL.
    void setTabOrder() const;
    // maxLength and width (twips) of RFrq and TFrq while a band shows; the
    // boxes start where the design places them.
    void setFreqBoxes(int maxLength, int widthTwips, const PanelLayout& at) const;
    // The link indicator's text; nothing on a window without one.
    void showLinkIndicator(const QString& text) const;
    // RCTC, TCTC, RDPL and TDPL shown and Modes enabled, or hidden and disabled.
    void showTonesAndCodes(bool shown) const;
    // The labels of RDPL and TDPL shown or hidden; hiding hides the boxes too.
    void showCodeFields(bool shown) const;

    platform::TextBox* Channel = nullptr;
    std::array<QCheckBox*, 5> SM{};
    platform::TextBox* Desc = nullptr;
    QComboBox* Modes = nullptr;
    platform::TextBox* RFrq = nullptr;
    QComboBox* RCTC = nullptr;
    platform::TextBox* RDPL = nullptr;
    platform::TextBox* TFrq = nullptr;
    QComboBox* TCTC = nullptr;
    platform::TextBox* TDPL = nullptr;
    QGroupBox* FrameBasic = nullptr;
    QGroupBox* FrameRx = nullptr;
    QLabel* linkIndicator = nullptr; // on windows that have one
    QGroupBox* FrameTx = nullptr;
    QLabel* rxCodeLabel = nullptr; // "Codes :" beside RDPL
    QLabel* txCodeLabel = nullptr; // "Codes :" beside TDPL
};

} // namespace pattern
