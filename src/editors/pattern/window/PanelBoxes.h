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

    // Fills the tone lists with the tone texts and modeList with "Narrow" and
    // "Wide", selecting nothing and running no list's Click, and widens the
    // lists and the description and code boxes to show their texts whole.
    void fillLists() const;
    // The tab order modeList, rxFreqBox, rxToneList, rxCodeBox, txFreqBox,
    // txToneList, txCodeBox.
    void setTabOrder() const;
    // maxLength, form of pasted text and width (twips) of rxFreqBox and
    // txFreqBox while a band shows; the boxes start where the design places
    // them.
    void setFreqBoxes(int maxLength, const QString& form, int widthTwips, const PanelLayout& at) const;
    // The link indicator's text; nothing on a window without one.
    void showLinkIndicator(const QString& text) const;
    // rxToneList, txToneList, rxCodeBox and txCodeBox shown and modeList
    // enabled, or hidden and disabled.
    void showTonesAndCodes(bool shown) const;
    // The labels of rxCodeBox and txCodeBox shown or hidden; hiding hides the
    // boxes too.
    void showCodeFields(bool shown) const;

    // Each control keeps its historic objectName ("Channel", "SM1".."SM5",
    // "Desc", "Modes", "RFrq", "RCTC", "RDPL", "TFrq", "TCTC", "TDPL",
    // "FrameBasic", "FrameRx", "FrameTx"): lookups find it by that.
    platform::TextBox* channelBox = nullptr;
    std::array<QCheckBox*, 5> scanBoxes{};
    platform::TextBox* descriptionBox = nullptr;
    QComboBox* modeList = nullptr;
    platform::TextBox* rxFreqBox = nullptr;
    QComboBox* rxToneList = nullptr;
    platform::TextBox* rxCodeBox = nullptr;
    platform::TextBox* txFreqBox = nullptr;
    QComboBox* txToneList = nullptr;
    platform::TextBox* txCodeBox = nullptr;
    QGroupBox* basicFrame = nullptr;
    QGroupBox* rxFrame = nullptr;
    QLabel* linkIndicator = nullptr; // on windows that have one
    QGroupBox* txFrame = nullptr;
    QLabel* rxCodeLabel = nullptr; // "Codes :" beside rxCodeBox
    QLabel* txCodeLabel = nullptr; // "Codes :" beside txCodeBox
};

} // namespace pattern
