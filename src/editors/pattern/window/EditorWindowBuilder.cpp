// Building a pattern editor window from its profile's design data.

#include "editors/pattern/window/EditorWindowBuilder.h"

#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/window/ChannelGrid.h"
#include "editors/pattern/window/EditorCommands.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/ProductStyle.h"
#include "platform/grid/CellGrid.h"
#include "platform/grid/ColumnTitles.h"
#include "shell/ScreenMetrics.h"
#include "shell/SelectRadio.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace pattern {

// The header format handed to every band grid's setUpGrid together with kColumnCount, so the two
// describe the same grid; how the marks before each title are read is CellGrid's business.
const QString kGridHeaderFormat =
    QStringLiteral("   |^Channel    |<Scan List       |<Description       |Mode  |<Rx Freq         |<Rx Tone    "
                   "|<Rx Code   |<Tx Freq         |Tx Tone    |<Tx Code ");

// The text of the title label above the grid: one line of spaced titles that
// placeTitlesOverColumns later lines up over the first band grid's columns.
const QString kColumnTitles =
    QStringLiteral("        Channel       Scan               Description       Mode      Rx  Freq        Rx Tone      "
                   "Rx Code     Tx  Freq         Tx Tone      Tx Code  ");

namespace {

using shell::px;
using shell::py;

// Pictures of our own for the buttons the style has no picture for.
QIcon paintedIcon(const QString& key) {
    // A transparent 24 by 24 picture, the same size buildEditorControls gives the toolbar's icons;
    // a key other than the three drawn below leaves it empty, which is how the "blank" spacers
    // show nothing.
    QPixmap pix(24, 24);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    if (key == QLatin1String("copy")) { // channel 1 copied down the list
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(3.5, 2.5, 11, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, 7.5, 11, 14));
        // Three text lines on the front sheet, at y = 11, 14 and 17; the next step, 20, passes the
        // limit of 18.
        for (int y = 11; y <= 18; y += 3) p.drawLine(QPointF(12, y), QPointF(18, y));
    } else if (key == QLatin1String("print")) { // a printer with its sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 11, 8));
        p.setBrush(QColor(120, 120, 130));
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 15.5, 11, 6));
    } else if (key == QLatin1String("help")) { // a question mark in a circle
        p.setBrush(QColor(40, 90, 180));
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QStringLiteral("?"));
    }
    return QIcon(pix);
}

// Picks a button's picture in three steps: a resource path is loaded as it is; a key in the table
// below takes the platform theme's icon, or the style's standard one at `pixels` when the theme
// has none; any other key is painted by paintedIcon.
QIcon toolIcon(const QString& key, QStyle* style, int pixels) {
    // An editor's own picture, by its resource path.
    if (key.startsWith(QLatin1Char(':')))
        return key.endsWith(QLatin1String(".png")) ? platform::pngIcon(key) : QIcon(key);
    struct Pick {
        const char* key;
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    // Built once on first use; each entry pairs a toolbar key with a theme icon name and the style
    // picture used when the theme lacks that name.
    static const Pick picks[] = {
        {"open", "document-open", QStyle::SP_DialogOpenButton},
        {"save", "document-save", QStyle::SP_DialogSaveButton},
        {"up", "go-up", QStyle::SP_ArrowUp},
        {"down", "go-down", QStyle::SP_ArrowDown},
    };
    for (const Pick& p : picks) {
        if (key == QLatin1String(p.key)) {
            const QIcon themed = QIcon::fromTheme(QLatin1String(p.theme));
            return themed.isNull() ? platform::standardIconShownAt(style, p.fallback, pixels) : themed;
        }
    }
    // "copy", "print", "help"; "blank" (the spacers) stays empty.
    return paintedIcon(key);
}

// The window's own icon: a short text on a coloured field.
QIcon designedIcon(const IconDesign& design) {
    // A 32 by 32 field in the design's colour with its text in bold white 13-pixel type, centred;
    // the text is not shortened to fit.
    QPixmap picture(32, 32);
    picture.fill(QColor::fromRgb(design.rgb));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, design.text);
    return QIcon(picture);
}

// The window's own icon, font and border.
void applyWindowDesign(PatternEditor& window) {
    const WindowDesign& design = window.profile().design;
    // The icon, the font and the border are each applied only when the design asks for them; an
    // empty icon text or font family keeps the window's defaults.
    if (!design.icon.text.isEmpty()) window.setWindowIcon(designedIcon(design.icon));
    if (!design.windowFont.family.isEmpty()) {
        QFont font(design.windowFont.family);
        font.setPointSizeF(design.windowFont.points);
        window.setFont(font);
    }
    if (design.fixedBorder) {
        // A fixed single border without minimize and maximize buttons: the
        // window keeps the size of its design.
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        // With the layout's fixed-size constraint the window takes its layout's size hint and
        // cannot be resized by the user.
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else if (!design.maximizeButton) {
        // A sizable border whose title bar offers no maximize button.
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }
}

} // namespace

EditorControls buildEditorControls(PatternEditor& window) {
    const EditorProfile& profile = window.profile();
    const WindowDesign& d = profile.design;
    // The design's font is set first so every widget created below inherits it and the size hints
    // measured below use it.
    applyWindowDesign(window);
    EditorControls controls;
    // A place below the toolbar, in the central widget's coordinates.
    auto pyBelowToolbar = [&d](int twips) { return py(twips - d.toolbarTwips); };
    auto* central = new QWidget(&window);
    central->setObjectName(QStringLiteral("client"));
    window.setCentralWidget(central);

    controls.panelArea = new QWidget(central);
    controls.panelArea->setObjectName(QStringLiteral("panelArea"));
    // The panel area spans the design's full width and reaches down to where the column titles
    // begin.
    controls.panelArea->setGeometry(0, 0, px(d.widthTwips), pyBelowToolbar(d.titleTopTwips));

    // "Frq Band": one option button per band, its caption hidden, a label beside it.
    controls.bandFrame = new QFrame(controls.panelArea);
    controls.bandFrame->setObjectName(QStringLiteral("FrameBand"));
    controls.bandFrame->setFrameShape(QFrame::Box);
    // Only when the design names a window font does the band frame switch to the panel's point
    // size; otherwise it keeps the inherited font.
    if (!d.windowFont.family.isEmpty()) {
        // The band frame's captions are drawn in the side panel's smaller font.
        QFont small = controls.bandFrame->font();
        small.setPointSizeF(d.panelFontPoints);
        controls.bandFrame->setFont(small);
    }
    const QRect frame = d.bandFrameTwips;
    controls.bandFrame->setGeometry(shell::twipsRect(frame.x(), frame.y(), frame.width(), frame.height()));
    // The caption and the options' labels are as large as their font needs;
    // a caption wider than designed moves left to stay inside the frame.
    auto* bandTitle = new QLabel(d.bandFrameCaption, controls.bandFrame);
    const QSize titleSize = bandTitle->sizeHint();
    // The caption's left is px(90) unless that would push it past the frame's right edge, and
    // never less than 1; e.g. a 100-pixel frame and a 120-pixel caption give min(px(90), -21), so
    // the left is 1 and the caption overflows on the right.
    const int titleLeft = std::max(1, std::min(px(90), controls.bandFrame->width() - titleSize.width() - 1));
    // At least py(240) high, or taller if the font needs it.
    bandTitle->setGeometry(titleLeft, py(30), titleSize.width(), std::max(py(240), titleSize.height()));
    for (int b = 0; b < profile.bandCount(); ++b) {
        const BandProfile& band = profile.band(b);
        const QRect place = d.bandOptionPlace(b);
        auto* option = new QRadioButton(controls.bandFrame);
        // The option takes its object name from the band profile, and its label below is named
        // after it with a "Label" prefix.
        option->setObjectName(band.optionName);
        // An option smaller than the style's circle grows to show it whole.
        const QRect optionPlace = shell::twipsRect(place.x(), place.y(), place.width(), place.height());
        const QSize optionSize = option->sizeHint();
        // Width and height only grow from the designed place, never shrink below it.
        option->setGeometry(optionPlace.x(), optionPlace.y(), std::max(optionPlace.width(), optionSize.width()),
                            std::max(optionPlace.height(), optionSize.height()));
        auto* label = new QLabel(band.label, controls.bandFrame);
        label->setObjectName(QStringLiteral("Label%1").arg(band.optionName));
        if (d.bandLabelPoints > 0) {
            QFont small = label->font();
            small.setPointSizeF(d.bandLabelPoints);
            label->setFont(small);
        }
        // The label stands a fixed number of twips to the right of its option's designed place, at
        // a designed width that also grows to fit its text.
        const QRect labelPlace = shell::twipsRect(place.x() + 300, place.y(), 500, place.height());
        const QSize labelSize = label->sizeHint();
        label->setGeometry(labelPlace.x(), labelPlace.y(), std::max(labelPlace.width(), labelSize.width()),
                           std::max(labelPlace.height(), labelSize.height()));
        // Radio buttons sharing a parent are exclusive, so one click toggles the new option on and
        // the old one off; only the `on` signal calls bandClick, so each band change calls it
        // once.
        QObject::connect(option, &QRadioButton::toggled, &window, [&window, b](bool on) {
            if (on) window.bandClick(b);
        });
        // The vector's index is the band number, matching the `b` that bandClick receives.
        controls.bandOptions.push_back(option);
    }

    controls.titleLabel = new QLabel(kColumnTitles, central);
    controls.titleLabel->setObjectName(QStringLiteral("LabelTitles"));
    controls.titleLabel->setFrameShape(QFrame::Box);
    // A small proportional font; the titles stand over the grid's columns.
    QFont titleFont = controls.titleLabel->font();
    // A fixed 7 points, whatever the window font is.
    titleFont.setPointSizeF(7);
    controls.titleLabel->setFont(titleFont);
    controls.titleLabel->setGeometry(px(d.gridTwips.x()), pyBelowToolbar(d.titleTopTwips), px(d.gridTwips.width()),
                                     py(d.titleHeightTwips));

    // The first band's grid; the others are built as they are first needed
    // (PatternEditor::grid).
    controls.grids.assign(size_t(profile.bandCount()), nullptr);
    // With no bands, no grid is made and the title label keeps its designed geometry.
    if (!controls.grids.empty()) {
        platform::CellGrid* g = makeBandGrid(window, central, 0);
        g->setGeometry(px(d.gridTwips.x()), pyBelowToolbar(d.gridTwips.y()), px(d.gridTwips.width()),
                       py(d.gridTwips.height()));
        controls.grids[0] = g;
        // The titles are placed after the grid's geometry is set, since they follow its columns.
        platform::placeTitlesOverColumns(controls.titleLabel, g);
    }

    // Without a designed place there is no bar, and EditorTransfer's showProgress, stepProgress
    // and hideProgress then do nothing.
    if (!d.progressBarTwips.isEmpty()) {
        const QRect bar = d.progressBarTwips;
        controls.progressBar = new QProgressBar(central);
        controls.progressBar->setObjectName(QStringLiteral("PBar1"));
        controls.progressBar->setTextVisible(false);
        controls.progressBar->setGeometry(px(bar.x()), pyBelowToolbar(bar.y()), px(bar.width()),
                                          qMax(py(bar.height()), 3));
        controls.progressBar->hide();
    }

    controls.toolbar = new QToolBar(QStringLiteral("Toolbar1"), &window);
    controls.toolbar->setObjectName(QStringLiteral("Toolbar1"));
    controls.toolbar->setMovable(false);
    controls.toolbar->setFloatable(false);
    // The toolbar is exactly toolbarTwips high, the same amount pyBelowToolbar subtracts, so
    // central-widget places match the design.
    controls.toolbar->setFixedHeight(py(d.toolbarTwips));
    controls.toolbar->setIconSize(QSize(24, 24));
    window.addToolBar(Qt::TopToolBarArea, controls.toolbar);

    // The window opens large enough for its design; resizing moves nothing.
    central->setMinimumSize(px(d.widthTwips), pyBelowToolbar(d.gridTwips.y() + d.gridTwips.height() + 60));
    window.adjustSize();
    window.move(px(d.leftTwips), py(d.topTwips));
    return controls;
}

void buildEditorMenus(PatternEditor& window, EditorControls& controls) {
    const EditorProfile& profile = window.profile();
    EditorCommands& commands = window.commands();
    QMenuBar* bar = window.menuBar();
    // Each menu item gets an object name as well as its caption.
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    // guarded runs a command only while the window is not busy; validated asks
    // commands.mayRunCommand, which also validates the focused box, so commands that read the
    // boxes use validated and the Help items use guarded.
    auto guarded = [&window, &commands](void (EditorCommands::*handler)()) {
        return [&window, &commands, handler] {
            if (!window.busy()) (commands.*handler)();
        };
    };
    // Commands that read the boxes validate the focused one first.
    auto validated = [&commands](void (EditorCommands::*handler)()) {
        return [&commands, handler] {
            if (commands.mayRunCommand()) (commands.*handler)();
        };
    };

    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QObject::connect(item(mnuFile, "mnuOpen", QStringLiteral("&Open")), &QAction::triggered, &window,
                     validated(&EditorCommands::openChannelFile));
    QObject::connect(item(mnuFile, "mnuSave", QStringLiteral("&Save")), &QAction::triggered, &window,
                     validated(&EditorCommands::saveChannelFile));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mb1"));
    QObject::connect(item(mnuFile, "mnuPrtFile", QStringLiteral("&Print to Text File")), &QAction::triggered, &window,
                     validated(&EditorCommands::printToTextFile));
    QObject::connect(item(mnuFile, "mnuPrtList", QStringLiteral("Print &List")), &QAction::triggered, &window,
                     validated(&EditorCommands::printChannelList));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mb2"));
    QMenu* radios = mnuFile->addMenu(QStringLiteral("Select &Radio"));
    radios->menuAction()->setObjectName(QStringLiteral("mnuSelectRadio"));
    for (const shell::SelectRadioItem& r : shell::selectRadioItems()) {
        QAction* a = item(radios, r.name, QLatin1String(r.caption));
        const QString value = QLatin1String(r.value);
        // The item whose value equals the profile's setting is this editor's own radio: it is
        // checkable and checked, and since triggering a checkable action toggles it off first, its
        // handler checks it again.
        if (value == profile.settingValue) {
            a->setCheckable(true);
            a->setChecked(true);
            // The editor's own model: its item does nothing (and stays ticked).
            QObject::connect(a, &QAction::triggered, a, [a] { a->setChecked(true); });
        } else {
            // The value is captured by copy, so each item's handler keeps its own radio value
            // after the loop moves on.
            QObject::connect(a, &QAction::triggered, &window, [&commands, value] {
                if (commands.mayRunCommand()) commands.selectRadio(value);
            });
        }
    }
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mb5"));
    QObject::connect(item(mnuFile, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, &window,
                     validated(&EditorCommands::exitEditor));

    QMenu* mnuData = bar->addMenu(QStringLiteral("Data &Transfer"));
    mnuData->setObjectName(QStringLiteral("mnuDataxfer"));
    QObject::connect(item(mnuData, "mnuUpload", QStringLiteral("&Upload  (From Radio)")), &QAction::triggered, &window,
                     validated(&EditorCommands::uploadFromRadio));
    QObject::connect(item(mnuData, "mnuDownload", QStringLiteral("&Download  (To Radio)")), &QAction::triggered,
                     &window, validated(&EditorCommands::downloadToRadio));
    mnuData->addSeparator()->setObjectName(QStringLiteral("mb3"));
    QObject::connect(item(mnuData, "mnuSelAll", QStringLiteral("Select &All")), &QAction::triggered, &window,
                     [&window] {
                         // Select All and Clear All differ only in the value handed to
                         // markAllRows; both are ignored while the window is busy.
                         if (!window.busy()) window.channelGrid().markAllRows(-1);
                     });
    QObject::connect(item(mnuData, "mnuClearAll", QStringLiteral("Clea&r All")), &QAction::triggered, &window,
                     [&window] {
                         if (!window.busy()) window.channelGrid().markAllRows(0);
                     });

    // The Com Port menu starts with a single "-" placeholder; EditorTransfer hands the menu and
    // this placeholder to platform::showComPortMenu and connects aboutToShow to listPorts, so
    // ports are first listed at the latest when the menu opens.
    controls.comPortMenu = bar->addMenu(profile.design.comPortMenuCaption);
    controls.comPortMenu->setObjectName(profile.design.comPortMenuName);
    controls.comPortPlaceholder = item(controls.comPortMenu, "mnuCOMList0", QStringLiteral("-"));

    QMenu* mh = bar->addMenu(QStringLiteral("&Help"));
    mh->setObjectName(QStringLiteral("mh"));
    QAction* help = item(mh, "mopenhelp", profile.helpCaption);
    QObject::connect(help, &QAction::triggered, &window, guarded(&EditorCommands::openHelpFile));
    QAction* manual = item(mh, "mpdf", QStringLiteral("Docum&entation in pdf format"));
    QObject::connect(manual, &QAction::triggered, &window, guarded(&EditorCommands::openManual));
    // The design can disable the help file and manual items; the web and about items stay enabled.
    help->setEnabled(profile.design.helpItemsEnabled);
    manual->setEnabled(profile.design.helpItemsEnabled);
    QObject::connect(item(mh, "mweb", QStringLiteral("Orlavane on the &Web")), &QAction::triggered, &window,
                     guarded(&EditorCommands::openWebSite));
    mh->addSeparator()->setObjectName(QStringLiteral("mb4"));
    QObject::connect(item(mh, "mabout", QStringLiteral("A&bout Chanmira")), &QAction::triggered, &window,
                     guarded(&EditorCommands::showAbout));
}

void buildToolbarButtons(PatternEditor& window, QToolBar* toolbar) {
    // Clearing first lets a second call replace the buttons instead of adding to them.
    toolbar->clear();
    for (const ToolbarButton& b : window.profile().design.toolbar) {
        const QString key = b.key;
        // The icon is asked for at the toolbar's icon height, 24 pixels as set in
        // buildEditorControls; the button shows no text.
        QAction* a = toolbar->addAction(toolIcon(b.picture, window.style(), toolbar->iconSize().height()), QString());
        a->setObjectName(QStringLiteral("tb_") + key);
        a->setData(key);
        if (!b.tip.isEmpty()) {
            a->setToolTip(b.tip);
            a->setStatusTip(b.tip);
        }
        a->setEnabled(b.enabled);
        // The key is captured by copy and is also kept in the action's data; a click hands it to
        // toolbarButtonClick.
        QObject::connect(a, &QAction::triggered, &window,
                         [&window, key] { window.commands().toolbarButtonClick(key); });
    }
}

platform::CellGrid* makeBandGrid(PatternEditor& window, QWidget* parent, int band) {
    auto* g = new platform::CellGrid(parent);
    // Band numbers start at 0 but the object name counts from 1, e.g. band 0 gives "uSummary1".
    g->setObjectName(QStringLiteral("uSummary%1").arg(band + 1));
    // Created hidden and already connected to the channel grid for its band; the caller sets its
    // geometry and setUpBandGrid sets its rows and columns.
    g->hide();
    window.channelGrid().connectGrid(g, band);
    return g;
}

void setUpBandGrid(const EditorProfile& profile, platform::CellGrid* g, int band) {
    const BandProfile& b = profile.band(band);
    // One row per row of the band's profile.
    g->setUpGrid(b.rows, kColumnCount, kGridHeaderFormat);
    // A band without tones and codes offers no drop-down lists at all.
    if (b.carriesTones) {
        // Both tone columns get the full tone list, ToneList::kCount entries each, with the same
        // text shown and stored; the mode list stores a value apart from its text.
        for (int col : {7, 10})
            for (int t = 0; t < ToneList::kCount; ++t) g->addListItem(col, ToneList::text(t), ToneList::text(t));
        for (int e = 0; e < Mode::kGridListCount; ++e) g->addListItem(5, Mode::gridListText(e), Mode::gridListValue(e));
    }
    g->setColumnKind(1, platform::ColumnKind::Check);
    g->setColumnKind(2, platform::ColumnKind::FixedText);
    g->setColumnKind(4, b.descriptionColumnKind);
    // These columns become typed, unless the tone-less branch below overrides one of them.
    for (int col : {6, 9, 8, 11}) g->setColumnKind(col, platform::ColumnKind::Typed);
    g->setColumnEditable(2, false);
    // Set after the kinds above, so the fixed-text kind here replaces whatever kind those tone and
    // code columns were given earlier.
    if (!b.carriesTones) {
        // Mode, tones and codes are locked: the band has one mode and no tones.
        g->setColumnEditable(kColMode, false);
        for (int col : {kColRxTone, kColRxCode, kColTxTone, kColTxCode}) {
            g->setColumnKind(col, platform::ColumnKind::FixedText);
            g->setColumnEditable(col, false);
        }
    }
}

// Sets up only the grids already built.
void setUpGrids(PatternEditor& window, const EditorControls& controls) {
    for (int b = 0; b < int(controls.grids.size()); ++b)
        if (controls.grids[size_t(b)]) setUpBandGrid(window.profile(), controls.grids[size_t(b)], b);
}

} // namespace pattern
