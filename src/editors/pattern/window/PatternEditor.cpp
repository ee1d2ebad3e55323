// The pattern editor window: construction, start-up and the band switch.
// Grid procedures are in ChannelGrid.cpp, the commands in EditorCommands.cpp.

#include "editors/pattern/window/PatternEditor.h"

#include "platform/comport/ComPortMenuView.h"

#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/ToneList.h"
#include "platform/AppInfo.h"
#include "platform/grid/ColumnTitles.h"
#include "platform/grid/ubGrid.h"
#include "platform/serial/QtSerialControl.h"
#include "shell/ScreenMetrics.h"
#include "shell/SelectRadio.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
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
#include <cmath>
#include <map>

namespace pattern {

const QString PatternEditor::kGridHeaderFormat = QStringLiteral(
    "   |^Channel    |<Scan List       |<Description       |Mode  |<Rx Freq         |<Rx Tone    "
    "|<Rx Code   |<Tx Freq         |Tx Tone    |<Tx Code ");

const QString PatternEditor::kColumnTitles = QStringLiteral(
    "        Channel       Scan               Description       Mode      Rx  Freq        Rx Tone      "
    "Rx Code     Tx  Freq         Tx Tone      Tx Code  ");

namespace {

int px(int twips) { return shell::twipsToPixelsX(twips); }
int py(int twips) { return shell::twipsToPixelsY(twips); }

// Pictures of our own for the buttons the style has no picture for.
QIcon paintedIcon(const QString& key) {
    QPixmap pix(24, 24);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    if (key == QLatin1String("copy")) {  // channel 1 copied down the list
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(3.5, 2.5, 11, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, 7.5, 11, 14));
        for (int y = 11; y <= 18; y += 3) p.drawLine(QPointF(12, y), QPointF(18, y));
    } else if (key == QLatin1String("print")) {  // a printer with its sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 11, 8));
        p.setBrush(QColor(120, 120, 130));
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 15.5, 11, 6));
    } else if (key == QLatin1String("help")) {  // a question mark in a circle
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

QIcon toolIcon(const QString& key, QStyle* style) {
    // An editor's own picture, by its resource path.
    if (key.startsWith(QLatin1Char(':'))) return QIcon(key);
    struct Pick { const char* key; const char* theme; QStyle::StandardPixmap fallback; };
    static const Pick picks[] = {
        {"open", "document-open", QStyle::SP_DialogOpenButton},
        {"save", "document-save", QStyle::SP_DialogSaveButton},
        {"up", "go-up", QStyle::SP_ArrowUp},
        {"down", "go-down", QStyle::SP_ArrowDown},
    };
    for (const Pick& p : picks) {
        if (key == QLatin1String(p.key)) {
            const QIcon themed = QIcon::fromTheme(QLatin1String(p.theme));
            return themed.isNull() ? style->standardIcon(p.fallback) : themed;
        }
    }
    // "copy", "print", "help"; "blank" (the spacers) stays empty.
    return paintedIcon(key);
}

// The window's own icon: a short text on a coloured field.
QIcon designedIcon(const IconDesign& design) {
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

} // namespace

PatternEditor::PatternEditor(const EditorDefinition& editor, EditorPartsFactory parts, QWidget* parent)
    : QMainWindow(parent),
      profile_(*editor.profile),
      hooks_(editor.hooks),
      sheet(profile_),
      partsFactory_(std::move(parts)) {
    if (hooks_.newState) sheet.editorState = hooks_.newState();
    setObjectName(profile_.windowName.isEmpty() ? QStringLiteral("PatternEditor") : profile_.windowName);
    setWindowTitle(profile_.designCaption);
    if (!profile_.design.icon.text.isEmpty()) setWindowIcon(designedIcon(profile_.design.icon));
    const WindowDesign& design = profile_.design;
    if (!design.windowFont.family.isEmpty()) {
        QFont font(design.windowFont.family);
        font.setPointSizeF(design.windowFont.points);
        setFont(font);
    }
    if (design.fixedBorder) {
        // A fixed single border without minimize and maximize buttons: the
        // window keeps the size of its design.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else if (!design.maximizeButton) {
        // A sizable border whose title bar offers no maximize button.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }
    buildWindow();
    buildMenus();
    Form_Load();
    const WindowDesign& d = profile_.design;
    if (d.extraWidthTwips != 0 || d.extraHeightTwips != 0) {
        QWidget* client = centralWidget();
        client->setMinimumSize(client->minimumSize() + QSize(px(d.extraWidthTwips), py(d.extraHeightTwips)));
        adjustSize();
    }
}

PatternEditor::~PatternEditor() = default;

// ---- the window's controls ------------------------------------------------------

void PatternEditor::buildWindow() {
    const WindowDesign& d = profile_.design;
    // A place below the toolbar, in the central widget's coordinates.
    auto pyBelowToolbar = [&d](int twips) { return py(twips - d.toolbarTwips); };
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);

    panelArea_ = new QWidget(central);
    panelArea_->setObjectName(QStringLiteral("panelArea"));
    panelArea_->setGeometry(0, 0, px(d.widthTwips), pyBelowToolbar(d.titleTopTwips));

    // "Frq Band": one option button per band, its caption hidden, a label beside it.
    bandFrame_ = new QFrame(panelArea_);
    bandFrame_->setObjectName(QStringLiteral("FrameBand"));
    bandFrame_->setFrameShape(QFrame::Box);
    if (!d.windowFont.family.isEmpty()) {
        // The band frame's captions are drawn in the side panel's smaller font.
        QFont small = bandFrame_->font();
        small.setPointSizeF(d.panelFontPoints);
        bandFrame_->setFont(small);
    }
    const QRect frame = d.bandFrameTwips;
    bandFrame_->setGeometry(shell::twipsRect(frame.x(), frame.y(), frame.width(), frame.height()));
    // The caption and the options' labels are as large as their font needs;
    // a caption wider than designed moves left to stay inside the frame.
    auto* bandTitle = new QLabel(d.bandFrameCaption, bandFrame_);
    const QSize titleSize = bandTitle->sizeHint();
    const int titleLeft = std::max(1, std::min(px(90), bandFrame_->width() - titleSize.width() - 1));
    bandTitle->setGeometry(titleLeft, py(30), titleSize.width(), std::max(py(240), titleSize.height()));
    for (int b = 0; b < profile_.bandCount(); ++b) {
        const BandProfile& band = profile_.band(b);
        const QRect place = d.bandOptionPlace(b);
        auto* option = new QRadioButton(bandFrame_);
        option->setObjectName(band.optionName);
        // An option smaller than the style's circle grows to show it whole.
        const QRect optionPlace = shell::twipsRect(place.x(), place.y(), place.width(), place.height());
        const QSize optionSize = option->sizeHint();
        option->setGeometry(optionPlace.x(), optionPlace.y(), std::max(optionPlace.width(), optionSize.width()),
                            std::max(optionPlace.height(), optionSize.height()));
        auto* label = new QLabel(band.label, bandFrame_);
        label->setObjectName(QStringLiteral("Label%1").arg(band.optionName));
        if (d.bandLabelPoints > 0) {
            QFont small = label->font();
            small.setPointSizeF(d.bandLabelPoints);
            label->setFont(small);
        }
        const QRect labelPlace = shell::twipsRect(place.x() + 300, place.y(), 500, place.height());
        const QSize labelSize = label->sizeHint();
        label->setGeometry(labelPlace.x(), labelPlace.y(), std::max(labelPlace.width(), labelSize.width()),
                           std::max(labelPlace.height(), labelSize.height()));
        connect(option, &QRadioButton::toggled, this, [this, b](bool on) {
            if (on) bandClick(b);
        });
        options_.push_back(option);
    }

    titleLabel_ = new QLabel(kColumnTitles, central);
    titleLabel_->setObjectName(QStringLiteral("LabelTitles"));
    titleLabel_->setFrameShape(QFrame::Box);
    // A small proportional font; the titles stand over the grid's columns.
    QFont titleFont = titleLabel_->font();
    titleFont.setPointSizeF(7);
    titleLabel_->setFont(titleFont);
    titleLabel_->setGeometry(px(d.gridTwips.x()), pyBelowToolbar(d.titleTopTwips), px(d.gridTwips.width()),
                             py(d.titleHeightTwips));

    for (int b = 0; b < profile_.bandCount(); ++b) {
        auto* g = new platform::ubGrid(central);
        g->setObjectName(QStringLiteral("uSummary%1").arg(b + 1));
        g->setGeometry(px(d.gridTwips.x()), pyBelowToolbar(d.gridTwips.y()), px(d.gridTwips.width()),
                       py(d.gridTwips.height()));
        g->hide();
        connect(g, &platform::ubGrid::BeforeEdit, this, [this, b](int r, int c) { gridBeforeEdit(b, r, c); });
        connect(g, &platform::ubGrid::AfterEdit, this,
                [this, b](int r, int c, const QString&) { gridAfterEdit(b, r, c); });
        connect(g, &platform::ubGrid::EditStart, this, [this, b] { gridEditStart(b); });
        connect(g, &platform::ubGrid::CellChange, this, [this, b](int r, int c) { gridCellChange(b, r, c); });
        connect(g, &platform::ubGrid::Reposition, this, [this, b] { gridReposition(b); });
        grids_.push_back(g);
    }
    if (!grids_.empty()) platform::placeTitlesOverColumns(titleLabel_, grids_.front());

    if (!d.progressBarTwips.isEmpty()) {
        const QRect bar = d.progressBarTwips;
        progressBar_ = new QProgressBar(central);
        progressBar_->setObjectName(QStringLiteral("PBar1"));
        progressBar_->setTextVisible(false);
        progressBar_->setGeometry(px(bar.x()), pyBelowToolbar(bar.y()), px(bar.width()), qMax(py(bar.height()), 3));
        progressBar_->hide();
    }

    toolbar_ = new QToolBar(QStringLiteral("Toolbar1"), this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setFixedHeight(py(d.toolbarTwips));
    toolbar_->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, toolbar_);

    // The window opens large enough for its design; resizing moves nothing.
    central->setMinimumSize(px(d.widthTwips), pyBelowToolbar(d.gridTwips.y() + d.gridTwips.height() + 60));
    adjustSize();
    move(px(d.leftTwips), py(d.topTwips));
}

void PatternEditor::buildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    auto guarded = [this](void (PatternEditor::*handler)()) {
        return [this, handler] {
            if (!busy()) (this->*handler)();
        };
    };
    // Commands that read the boxes validate the focused one first.
    auto validated = [this](void (PatternEditor::*handler)()) {
        return [this, handler] {
            if (mayRunCommand()) (this->*handler)();
        };
    };

    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    connect(item(mnuFile, "mnuOpen", QStringLiteral("&Open")), &QAction::triggered, this,
            validated(&PatternEditor::OpenChannelFile));
    connect(item(mnuFile, "mnuSave", QStringLiteral("&Save")), &QAction::triggered, this,
            validated(&PatternEditor::SaveChannelFile));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mb1"));
    connect(item(mnuFile, "mnuPrtFile", QStringLiteral("&Print to Text File")), &QAction::triggered, this,
            validated(&PatternEditor::PrintToTextFile));
    connect(item(mnuFile, "mnuPrtList", QStringLiteral("Print &List")), &QAction::triggered, this,
            validated(&PatternEditor::PrintChannelList));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mb2"));
    QMenu* radios = mnuFile->addMenu(QStringLiteral("Select &Radio"));
    radios->menuAction()->setObjectName(QStringLiteral("mnuSelectRadio"));
    for (const shell::SelectRadioItem& r : shell::selectRadioItems()) {
        QAction* a = item(radios, r.name, QLatin1String(r.caption));
        const QString value = QLatin1String(r.value);
        if (value == profile_.settingValue) {
            a->setCheckable(true);
            a->setChecked(true);
            // The editor's own model: its item does nothing (and stays ticked).
            connect(a, &QAction::triggered, a, [a] { a->setChecked(true); });
        } else {
            connect(a, &QAction::triggered, this, [this, value] {
                if (mayRunCommand()) selectRadio(value);
            });
        }
    }
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mb5"));
    connect(item(mnuFile, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this,
            validated(&PatternEditor::mnuExit_Click));

    QMenu* mnuData = bar->addMenu(QStringLiteral("Data &Transfer"));
    mnuData->setObjectName(QStringLiteral("mnuDataxfer"));
    connect(item(mnuData, "mnuUpload", QStringLiteral("&Upload  (From Radio)")), &QAction::triggered, this,
            validated(&PatternEditor::UploadFromRadio));
    connect(item(mnuData, "mnuDownload", QStringLiteral("&Download  (To Radio)")), &QAction::triggered, this,
            validated(&PatternEditor::DownloadToRadio));
    mnuData->addSeparator()->setObjectName(QStringLiteral("mb3"));
    connect(item(mnuData, "mnuSelAll", QStringLiteral("Select &All")), &QAction::triggered, this, [this] {
        if (!busy()) SetAllSelected(-1);
    });
    connect(item(mnuData, "mnuClearAll", QStringLiteral("Clea&r All")), &QAction::triggered, this, [this] {
        if (!busy()) SetAllSelected(0);
    });

    mnuComport_ = bar->addMenu(profile_.design.comPortMenuCaption);
    mnuComport_->setObjectName(profile_.design.comPortMenuName);
    comPlaceholder_ = item(mnuComport_, "mnuCOMList0", QStringLiteral("-"));

    QMenu* mh = bar->addMenu(QStringLiteral("&Help"));
    mh->setObjectName(QStringLiteral("mh"));
    QAction* help = item(mh, "mopenhelp", profile_.helpCaption);
    connect(help, &QAction::triggered, this, guarded(&PatternEditor::openHelpFile));
    QAction* manual = item(mh, "mpdf", QStringLiteral("Docum&entation in pdf format"));
    connect(manual, &QAction::triggered, this, guarded(&PatternEditor::openManual));
    help->setEnabled(profile_.design.helpItemsEnabled);
    manual->setEnabled(profile_.design.helpItemsEnabled);
    connect(item(mh, "mweb", QStringLiteral("Orlavane on the &Web")), &QAction::triggered, this,
            guarded(&PatternEditor::openWebSite));
    mh->addSeparator()->setObjectName(QStringLiteral("mb4"));
    connect(item(mh, "mabout", QStringLiteral("A&bout Chanmira")), &QAction::triggered, this,
            guarded(&PatternEditor::showAbout));
}

void PatternEditor::BuildToolbar() {
    toolbar_->clear();
    for (const ToolbarButton& b : profile_.design.toolbar) {
        const QString key = b.key;
        QAction* a = toolbar_->addAction(toolIcon(b.picture, style()), QString());
        a->setObjectName(QStringLiteral("tb_") + key);
        a->setData(key);
        if (!b.tip.isEmpty()) {
            a->setToolTip(b.tip);
            a->setStatusTip(b.tip);
        }
        a->setEnabled(b.enabled);
        connect(a, &QAction::triggered, this, [this, key] { toolbarButtonClick(key); });
    }
}

QAction* PatternEditor::action(const QString& name) const {
    return findChild<QAction*>(name);
}

// ---- the Com Port menu ---------------------------------------------------------

void PatternEditor::rebuildComPortMenu() {
    platform::showComPortMenu(comMenu_, mnuComport_, comPlaceholder_, comItems_, [this](int i) {
        if (!busy()) comMenu_.click(i);
        rebuildComPortMenu();  // the tick is the menu model's, not the action's own
    });
}

QString PatternEditor::defaultsPath() const {
    return QDir::current().filePath(profile_.defaultsFileName);
}

// ---- grids -------------------------------------------------------------------------

platform::ubGrid* PatternEditor::grid(int band) const {
    return band >= 0 && band < int(grids_.size()) ? grids_[band] : nullptr;
}

platform::ubGrid* PatternEditor::shownGrid() const { return grid(sheet.band); }

QRadioButton* PatternEditor::bandOption(int band) const {
    return band >= 0 && band < int(options_.size()) ? options_[band] : nullptr;
}

int PatternEditor::bandRows(int band) const {
    return profile_.hasBand(band) ? profile_.bands[band].rows : 0;
}

void PatternEditor::setupGrids() {
    for (int b = 0; b < profile_.bandCount(); ++b)
        grids_[b]->SetupGrid(profile_.bands[b].rows, kColumns, kGridHeaderFormat);
    for (int b = 0; b < profile_.bandCount(); ++b) {
        // A band without tones and codes offers no drop-down lists at all.
        if (!profile_.band(b).carriesTones) continue;
        platform::ubGrid* g = grids_[b];
        for (int col : {7, 10})
            for (int t = 0; t < ToneList::kCount; ++t) g->AddListItem(col, ToneList::text(t), ToneList::text(t));
        for (int e = 0; e < Mode::kGridListCount; ++e)
            g->AddListItem(5, Mode::gridListText(e), Mode::gridListValue(e));
    }
    for (int b = 0; b < profile_.bandCount(); ++b) {
        platform::ubGrid* g = grids_[b];
        g->ColumnKind(1, platform::ubGrid::kKindCheck);
        g->ColumnKind(2, platform::ubGrid::kKindFixedText);
        g->ColumnKind(4, profile_.band(b).descriptionColumnKind);
        for (int col : {6, 9, 8, 11}) g->ColumnKind(col, platform::ubGrid::kKindTyped);
        g->ColumnEditable(2, false);
        if (!profile_.band(b).carriesTones) {
            // Mode, tones and codes are locked: the band has one mode and no tones.
            g->ColumnEditable(kColMode, false);
            for (int col : {kColRxTone, kColRxCode, kColTxTone, kColTxCode}) {
                g->ColumnKind(col, platform::ubGrid::kKindFixedText);
                g->ColumnEditable(col, false);
            }
        }
    }
}

// ---- start-up ------------------------------------------------------------------------

void PatternEditor::Form_Load() {
    // 1-2. Caption with the program's version; the sheet holds the profile's values.
    setWindowTitle(platform::captionWithVersion(profile_.designCaption));
    sheet.bulkLoading = true;
    // 3.
    BuildToolbar();
    sheet.freqMirrorOn = true;
    sheet.scanBoxFocused = false;
    // 4. The grids.
    setupGrids();
    // 5-6. Side panel lists, then the in-place editor.
    sidePanel_ = partsFactory_.sidePanel ? partsFactory_.sidePanel(*this) : makeQuietSidePanel();
    cellEditor_ = partsFactory_.cellEditor ? partsFactory_.cellEditor(*this) : makeQuietCellEditor();
    sidePanel_->startUpLists();
    // 7-8. The defaults file: read, or rebuilt when missing, unreadable or short.
    sheet.row = 0;
    const std::vector<ChannelRecord> defaults = DefaultsFile::loadOrCreate(profile_, defaultsPath());
    for (int b = 0; b < profile_.bandCount() && b < int(defaults.size()); ++b) sheet.table.at(b, 0) = defaults[b];
    // 9.
    sheet.band = 0;
    sheet.portRecord = sheet.table.at(0, 0);
    sheet.portRecord.flags = 0;
    // 10. The Com Port menu; the stored position is clicked and selected.
    comm_ = std::make_unique<platform::QtSerialControl>();
    comMenu_.storePosition = [this](int position) {
        sheet.portRecord.portMenuIndex = static_cast<qint16>(position);
        DefaultsFile::writeRecord1(defaultsPath(), sheet.portRecord);
    };
    comMenu_.changed = [this] { rebuildComPortMenu(); };
    comMenu_.listPorts(*comm_);
    comMenu_.click(sheet.portRecord.portMenuIndex);
    comMenu_.selectComPort(sheet.portRecord.portMenuIndex);
    // 12. Every row of every band from the band's default channel.
    for (int b = 0; b < profile_.bandCount(); ++b) {
        sheet.band = b;
        const ChannelRecord def = sheet.table.at(b, 0);
        for (int r = 0; r < bandRows(b); ++r) {
            sheet.row = r;
            ChannelRecord& rec = sheet.table.at(b, r);
            copyChannelSettings(rec, def);
            // A band without tones and codes starts Off and without a code,
            // whatever its default record holds.
            if (!profile_.band(b).carriesTones) {
                rec.rxTone = rec.txTone = ToneList::kOff;
                rec.rxCode = rec.txCode = 0;
            }
            // A guard line that carries no scan field can hold no scan lists.
            if (isGuardRow(b, r) && !profile_.lineRules.guardLineKeepsScan) rec.scanBits = 0;
            rec.description.assign(QByteArray("CHAN ") + QByteArray::number(r + 1));
            rec.flags = 0;
            SetUSummary(0);
            sheet.table.updateTxFollowsRx(b, r);
        }
    }
    // 13.
    sheet.band = 0;
    sheet.row = 0;
    sidePanel_->ShowChannel();
    // 14.
    comm_->setSettings(QStringLiteral("9600,N,8,1"));
    // 15.
    sidePanel_->startUpTabOrder();
    // 16.
    sheet.dataSaved = true;
    sheet.bulkLoading = false;
    // 17. The first band is shown.
    if (!options_.empty()) {
        if (options_[0]->isChecked()) bandClick(0);
        else options_[0]->setChecked(true);
    }
    // 18. Every grid lies where the first one does.
    for (platform::ubGrid* g : grids_) g->setGeometry(grids_[0]->geometry());
    // 19. The in-place editor: one row high, as wide as column 6.
    const platform::ubGrid* first = grids_.empty() ? nullptr : grids_[0];
    if (first) {
        const int height = int(std::lround(first->RowHeight(6) * shell::TwipsPerPixelY()));
        const int width = int(std::lround(first->ColWidth(6) * shell::TwipsPerPixelX()));
        cellEditor_->setEditorSize(width, height);
    }
    // 20.
    ShowBandGrid();
    if (hooks_.afterStartUp) hooks_.afterStartUp(*this);
}

// ---- bands ----------------------------------------------------------------------------

QString PatternEditor::captionHead() const {
    const QString title = windowTitle();
    const int bracket = title.indexOf(QLatin1Char(']'));
    return bracket < 0 ? title : title.left(bracket + 1);
}

void PatternEditor::setCaptionWithFile(const QString& bareName) {
    setWindowTitle(captionHead() + QStringLiteral("  -  ") + bareName);
}

void PatternEditor::bandClick(int band) {
    if (!profile_.hasBand(band)) return;
    // An edit still on the row being left reaches its record before its band goes.
    storeEditedShownRow();
    sheet.freqMirrorOn = false;
    sheet.band = band;
    sheet.row = 0;
    const QString name = sheet.bandFileName.value(band);
    if (name.isEmpty()) setWindowTitle(captionHead());
    else setCaptionWithFile(name);
    platform::ubGrid* g = grid(band);
    // Channel 1 is already the row being edited: the cursor moving there
    // leaves no row of this band, and none of its rules may act on the row
    // the cursor stood on (with channel 1 as its record).
    placingBandCursor_ = true;
    g->setCurrentCol(1);
    g->setCurrentRow(1);
    placingBandCursor_ = false;
    if (sidePanel_) sidePanel_->showTonesAndCodes(profile_.band(band).carriesTones);
    ShowBandGrid();
    if (!profile_.band(band).carriesTones) g->RepaintGrid();
    if (cellEditor_) cellEditor_->hideEditor();
    const bool upload = profile_.band(band).uploadAllowed;
    for (const char* name : {"mnuUpload", "tb_up"})
        if (QAction* a = action(QLatin1String(name))) a->setEnabled(upload);
    if (sidePanel_) sidePanel_->showCodeFields(profile_.band(band).showsCodeFields);
    if (hooks_.bandSwitched) hooks_.bandSwitched(*this, band);
}

void PatternEditor::ShowBandGrid() {
    if (!profile_.hasBand(sheet.band)) return;
    if (sidePanel_) {
        const BandProfile& band = profile_.bands[sheet.band];
        sidePanel_->setFreqBoxes(band.boxMaxLength,
                                 band.freqBoxWidthTwips > 0 ? band.freqBoxWidthTwips : profile_.design.freqBoxWidthTwips);
    }
    for (int b = 0; b < int(grids_.size()); ++b) grids_[b]->setVisible(b == sheet.band);
    grids_[sheet.band]->setCurrentRow(1);
    if (sidePanel_) sidePanel_->showStoredChannel();
}

// ---- grid events -------------------------------------------------------------------

// The tone and code columns of a band without them take no part in edits.
void PatternEditor::gridBeforeEdit(int band, int row, int col) {
    if (!bandUsesColumn(profile_.band(band), col)) return;
    textBeforeEdit = grid(band)->CellText(row, col);
}

void PatternEditor::gridAfterEdit(int band, int row, int col) {
    // A guard row that is always marked takes its mark back at once; nothing
    // else of the edit runs.
    if (col == kColMark && isGuardRow(band, row - 1) &&
        profile_.band(band).guard.marks == GuardPolicy::Marks::AlwaysOn &&
        grid(band)->CellText(row, col) == QLatin1String("0")) {
        grid(band)->setCellText(row, col, 1);
        grid(band)->RepaintGrid();
        return;
    }
    if (!bandUsesColumn(profile_.band(band), col)) return;
    AfterCellEdit(row, col);
}

void PatternEditor::gridEditStart(int band) {
    platform::ubGrid* g = grid(band);
    const int col = g->CurrentCol();
    if (isTypedColumn(col)) g->setCellText(g->CurrentRow(), col, QString());
}

void PatternEditor::gridCellChange(int, int oldRow, int oldCol) {
    if (placingBandCursor_) return;
    if (cellEditor_) cellEditor_->PlaceCellEditor(false);
    LeaveCell(oldRow, oldCol);
}

void PatternEditor::gridReposition(int) {
    if (cellEditor_) cellEditor_->PlaceCellEditor(true);
}

// ---- closing -----------------------------------------------------------------------

void PatternEditor::closeEvent(QCloseEvent* event) {
    // The close box is a command like the others: the focused box is
    // validated first, and on Cancel the window stays open.
    if (busy() || (!unloading_ && !mayRunCommand())) {
        event->ignore();
        return;
    }
    if (!unloading_) storeEditedShownRow();
    if (!unloading_ && ConfirmUnsaved()) {
        event->ignore();
        return;
    }
    unloading_ = true;
    event->accept();
    // Closing the editor unloads every window of the program.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
}

// ---- opening an editor --------------------------------------------------------------

void showEditorWindow(const EditorDefinition& editor) {
    // One window per editor: the start-up switch brings the open one back.
    static std::map<const EditorProfile*, QPointer<PatternEditor>> windows;
    QPointer<PatternEditor>& window = windows[editor.profile];
    if (!window) {
        window = new PatternEditor(editor);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->setVisible(true);
}

} // namespace pattern
