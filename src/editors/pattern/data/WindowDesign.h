#pragma once
// The fixed layout of a pattern editor window, in twips, as plain data: the
// window, the grid and the column-title label, the "Frq Band" frame with the
// places of its options, the side panel's three frames and box widths, the
// toolbar's buttons, the Com Port menu's name and the icon.  The engine window
// draws whatever a profile gives here; the defaults are the reference editor's.

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace pattern {

// One toolbar button: its key (what a click does: "open", "save", "up",
// "down", "copy", "print", "help"; "blankN" for the spacers), its picture and
// its tip.  The picture is one the engine draws ("open", "save", "up", "down",
// "copy", "print", "help"; "blank" for none) or the resource path (":/...") of
// an editor's own picture.
struct ToolbarButton {
    QString key;
    QString picture;
    QString tip;
    bool enabled = true;
};

// A picture made of a short text on a coloured field.  An empty text keeps the
// program's own icon.
struct IconDesign {
    QString text;
    quint32 rgb = 0;
};

// A font by name and size; an empty family keeps the platform's font.
struct FontDesign {
    QString family;
    double points = 0;
};

// Where the controls of one side frame ("Rx Information", "Tx Information")
// stand, in twips from the frame's top left.  The frequency box's width is the
// band's (or the design's freqBoxWidthTwips).
struct PanelSideLayout {
    QPoint freqLabel{120, 450};
    QPoint freqBox{1200, 420};
    QPoint toneLabel{120, 1110};
    QRect tones{1200, 1070, 1350, 315};
    QPoint codeLabel{120, 1770};
    QRect code{1200, 1740, 1350, 285};
};

// Where the side panel's controls stand within their frames, in twips.
struct PanelLayout {
    QPoint channelLabel{90, 330};
    QRect channel{1100, 300, 600, 285};
    QPoint scanLabel{90, 740};
    // The numbering "1 2 3 4 5" under the scan boxes, and its font (none: the
    // panel's); each box stands over its digit, whatever the font.
    QRect scanNumbers{1100, 990, 1950, 255};
    QString scanNumbersFont;
    double scanNumbersPoints = 0;
    int scanBoxTop = 720;
    QPoint descLabel{90, 1380};
    QRect desc{1100, 1350, 1900, 285};
    QPoint modeLabel{90, 1760};
    QRect modes{1100, 1990, 1900, 315};
    PanelSideLayout rx;
    PanelSideLayout tx;
};

struct WindowDesign {
    int leftTwips = 2265;
    int topTwips = 2490;
    int widthTwips = 9780;
    // Added to the client area once it is laid out (a window a little larger
    // than the reference one).
    int extraWidthTwips = 0;
    int extraHeightTwips = 0;
    int toolbarTwips = 570;
    // Places below the toolbar count from the top of the client area, as the
    // design has them.
    QRect gridTwips{30, 3360, 9705, 3675};
    int titleTopTwips = 3120;
    int titleHeightTwips = 240;

    QString bandFrameCaption = QStringLiteral("Frq Band");
    QRect bandFrameTwips{3190, 60, 1000, 2400};
    // Within the band frame: where the option of band b stands (its label to
    // its right).  Missing entries stand one under the other.
    std::vector<QRect> bandOptionTwips;
    // The size of the labels beside the options (0: the window's font).
    double bandLabelPoints = 0;

    // The progress bar above the grids, shown while a transfer runs; an empty
    // place: the window has none.
    QRect progressBarTwips;
    // A fixed single border without minimise and maximise boxes: the window
    // keeps the size of its design.
    bool fixedBorder = false;

    // The side panel's frames, from the top left of the panel area.
    QRect basicFrameTwips{30, 60, 3100, 2400};
    QRect rxFrameTwips{4250, 60, 2700, 2400};
    QRect txFrameTwips{7000, 60, 2700, 2400};
    int freqBoxWidthTwips = 1350;
    PanelLayout panel;
    // The link indicator between the receive and transmit frames (a large
    // label the receive frame covers); an empty place: the window has none.
    QRect linkIndicatorTwips;

    // The window's font (the frequency and code boxes show in it) and the
    // size of the side panel's own font.
    FontDesign windowFont;
    double panelFontPoints = 8;
    // The window's border offers the maximize button.
    bool maximizeButton = true;

    QString comPortMenuCaption = QStringLiteral("&Com Port");
    QString comPortMenuName = QStringLiteral("mnuComport");
    std::vector<ToolbarButton> toolbar = referenceToolbar();
    // Both help menu items ("Help Contents" and the manual) can be used.
    bool helpItemsEnabled = true;
    IconDesign icon;

    // The option place of band `band` in the band frame.
    QRect bandOptionPlace(int band) const {
        if (band >= 0 && band < int(bandOptionTwips.size())) return bandOptionTwips[size_t(band)];
        return QRect(150, 360 + band * 390, 255, 255);
    }

    static std::vector<ToolbarButton> referenceToolbar() {
        return {
            {QStringLiteral("blank1"), QStringLiteral("blank"), QString(), false},
            {QStringLiteral("open"), QStringLiteral("open"), QStringLiteral("Open File"), true},
            {QStringLiteral("save"), QStringLiteral("save"), QStringLiteral("Save File"), true},
            {QStringLiteral("up"), QStringLiteral("up"), QStringLiteral("Upload from Radio"), true},
            {QStringLiteral("down"), QStringLiteral("down"), QStringLiteral("Download to Radio"), true},
            {QStringLiteral("copy"), QStringLiteral("copy"),
             QStringLiteral("Set Channels to Default (Based on Channel 1)"), true},
            {QStringLiteral("blank2"), QStringLiteral("blank"), QString(), false},
            {QStringLiteral("blank3"), QStringLiteral("blank"), QString(), false},
            {QStringLiteral("print"), QStringLiteral("print"), QStringLiteral("Print List"), true},
            {QStringLiteral("help"), QStringLiteral("help"), QStringLiteral("Help"), true},
        };
    }
};

} // namespace pattern
