/*
 * Builds every widget, menu item and toolbar piece of the airband editor window in one pass and
 * gathers pointers to them in an AirbandWidgets value that the rest of the editor shares.
 * buildControls places the controls at fixed twip positions through px, py and twipsRect.
 * buildToolbar adds only the channel-count placeholder, and buildMenus fills the menu bar.
 * addToolbarButtons adds the buttons later, and they are found afterwards by data key or by
 * 1-based position. setPrintButton relies on that order when it swaps the third button.
 * Overlapping controls are stacked by creation order and raise().
 */
#include "editors/hvn54/AirbandWidgets.h"

#include "catalogue/ModelCatalogue.h"
#include "platform/AppInfo.h"
#include "platform/ProductStyle.h"
#include "platform/textbox/WindowKeys.h"
#include "shell/AboutBox.h"
#include "shell/ScreenMetrics.h"
#include "shell/SelectRadio.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

namespace hvn54 {
namespace {

// Fixed layout in twips.
constexpr int kListLeft = 420, kListTop = 330, kListWidth = 3000;
// Row i's number sits at 330 + 270 + 30 + i × 255 twips, so the first row starts at 630 and the
// sixth at 1905.
constexpr int kHeaderHeight = 270, kRowHeight = 255;
constexpr int kRows = AirbandWidgets::kRows;

using shell::px;
using shell::py;
using shell::twipsRect;

// buildMenus compares each item's setting value against this one to find the item for this
// window's own model.
constexpr const char* kOwnModelValue = catalogue::settingValueOf(catalogue::Model::Hvn54);
// This window words the MQB-744 item its own way.
constexpr shell::SelectRadioItem kMqb744Item = {"m_744", "KLX-&84, 780, 780B, 248",
                                                catalogue::settingValueOf(catalogue::Model::Mqb744)};

void buildControls(QMainWindow& window, AirbandWidgets& w) {
    // No maximize hint and a fixed size: every control below sits at an absolute position and
    // would not follow a resize.
    window.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(px(5760), py(3255));

    auto* central = new QWidget(&window);
    window.setCentralWidget(central);

    w.heading = new QLabel(QStringLiteral("Frequency editing window"), central);
    w.heading->setObjectName(QStringLiteral("heading"));
    w.heading->setGeometry(twipsRect(kListLeft, 60, kListWidth, 255));

    // The status line shares the heading's place and lies above it.  Filled in
    // the window's colour, it hides the heading while it shows: the transfer
    // texts leave the heading shown beneath them.
    w.statusLine = new QLabel(central);
    w.statusLine->setTextFormat(Qt::PlainText);
    w.statusLine->setText(QString::fromLatin1(kWrongFrequency));
    w.statusLine->setObjectName(QStringLiteral("statusLine"));
    w.statusLine->setAutoFillBackground(true);
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPointSizeF(11.25);
    statusFont.setBold(true);
    w.statusLine->setFont(statusFont);
    w.statusLine->setGeometry(twipsRect(kListLeft, 30, 5000, 300));
    w.statusLine->hide();

    w.eepromSeconds = new QLabel(central);
    w.eepromSeconds->setObjectName(QStringLiteral("eepromSeconds"));
    w.eepromSeconds->setGeometry(twipsRect(4200, 900, 600, 255));
    w.eepromSeconds->hide();

    w.frequencyList = new QTreeWidget(central);
    QTreeWidget* list = w.frequencyList;
    list->setObjectName(QStringLiteral("ListF"));
    // Header, rows and a 60-twip margin: for six rows that is 270 + 6 × 255 + 60 = 1860 twips.
    // Every row fits, so both scroll bars can stay off.
    list->setGeometry(twipsRect(kListLeft, kListTop, kListWidth, kHeaderHeight + kRows * kRowHeight + 60));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the platform's edit key starts editing a cell; clicks and double clicks only select.
    list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(QFrame::Box);
    list->header()->setFixedHeight(py(kHeaderHeight));
    list->header()->setSectionsMovable(false);

    for (int i = 0; i < kRows; ++i) {
        w.rowNumbers[i] = new QLabel(QString::number(i + 1), central);
        w.rowNumbers[i]->setObjectName(QStringLiteral("rowNumber%1").arg(i));
        w.rowNumbers[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w.rowNumbers[i]->setGeometry(
            twipsRect(60, kListTop + kHeaderHeight + 30 + i * kRowHeight, kListLeft - 120, kRowHeight));
    }

    // The cover lies over rows 2 to 6 and their numbers in 1-channel mode.
    w.rowsCover = new QFrame(central);
    w.rowsCover->setObjectName(QStringLiteral("rowsCover"));
    w.rowsCover->setFrameShape(QFrame::NoFrame);
    w.rowsCover->setAutoFillBackground(true);
    // The cover starts one row below the first row's top and spans the remaining rows plus 60
    // twips. It reaches from x 0 to 420 + 3000 + 60 = 3480, just past the list's right edge, so
    // row 1 and its number stay visible.
    w.rowsCover->setGeometry(twipsRect(0, kListTop + kHeaderHeight + 30 + kRowHeight, kListLeft + kListWidth + 60,
                                       (kRows - 1) * kRowHeight + 60));
    // raise() lifts it above the list and the row numbers, which were created before it.
    w.rowsCover->raise();

    // The terminal log and the printout text lie below the visible area.
    w.terminalLog = new QPlainTextEdit(central);
    w.terminalLog->setObjectName(QStringLiteral("terminalLog"));
    // Read-only: only the transfer host writes here, and a double click on its viewport clears it.
    w.terminalLog->setReadOnly(true);
    w.terminalLog->setGeometry(twipsRect(120, 4000, 5400, 1500));
    auto* logCaption = new QLabel(QStringLiteral("Terminal window"), central);
    logCaption->setObjectName(QStringLiteral("terminalLogCaption"));
    logCaption->setGeometry(twipsRect(120, 3700, 2000, 255));
    w.printoutText = new QPlainTextEdit(central);
    w.printoutText->setObjectName(QStringLiteral("printoutText"));
    w.printoutText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w.printoutText->setGeometry(twipsRect(120, 5600, 5400, 1500));
    platform::leaveWindowKeysToWindow(w.printoutText);

    w.aboutPanel = new QFrame(central);
    w.aboutPanel->setObjectName(QStringLiteral("aboutPanel"));
    w.aboutPanel->setFrameShape(QFrame::Panel);
    w.aboutPanel->setFrameShadow(QFrame::Raised);
    w.aboutPanel->setAutoFillBackground(true);
    w.aboutPanel->setGeometry(twipsRect(600, 60, 4500, 1950));
    auto* programName = new QLabel(QString::fromLatin1(platform::kProgramName), w.aboutPanel);
    programName->setObjectName(QStringLiteral("programName"));
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPointSize(9);
    nameFont.setBold(true);
    programName->setFont(nameFont);
    programName->setGeometry(twipsRect(240, 180, 3000, 300));
    auto* version = new QLabel(QStringLiteral("%1\nBuild 111723").arg(platform::versionText()), w.aboutPanel);
    version->setObjectName(QStringLiteral("versionText"));
    version->setGeometry(twipsRect(240, 540, 3000, 600));
    w.makerLink = new QLabel(w.aboutPanel);
    w.makerLink->setTextFormat(Qt::PlainText); // from the settings: never markup
    w.makerLink->setText(shell::makerWebAddress());
    w.makerLink->setObjectName(QStringLiteral("makerLink"));
    w.makerLink->setCursor(Qt::PointingHandCursor);
    w.makerLink->setGeometry(twipsRect(240, 1380, 4000, 300));
    w.aboutPanel->hide();

    w.serialPrompt = new QFrame(central);
    w.serialPrompt->setObjectName(QStringLiteral("serialPrompt"));
    w.serialPrompt->setFrameShape(QFrame::Box);
    w.serialPrompt->setAutoFillBackground(true);
    w.serialPrompt->setGeometry(twipsRect(3800, 600, 1700, 610));
    w.serialPromptCaption = new QLabel(QStringLiteral("Please Enter Serial No:"), w.serialPrompt);
    w.serialPromptCaption->setObjectName(QStringLiteral("serialPromptCaption"));
    QFont smallFont(QStringLiteral("Small Fonts"));
    smallFont.setPointSizeF(6.75);
    w.serialPromptCaption->setFont(smallFont);
    w.serialPromptCaption->setGeometry(twipsRect(60, 30, 1580, 200));
    // The print command reads the number from this box's entryText and resets its vertical scroll
    // itself.
    w.serialEntry = new SerialEntryBox(w.serialPrompt);
    w.serialEntry->setObjectName(QStringLiteral("serialEntry"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    w.serialEntry->setFont(courier);
    // The box shows a single line, so both scroll bars are off and the print command keeps it
    // scrolled to the top.
    w.serialEntry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.serialEntry->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.serialEntry->setGeometry(twipsRect(90, 240, 1520, 300));
    platform::leaveWindowKeysToWindow(w.serialEntry);
    w.serialEcho = new QLabel(w.serialPrompt);
    w.serialEcho->setTextFormat(Qt::PlainText);
    w.serialEcho->setObjectName(QStringLiteral("serialEcho"));
    w.serialEcho->setGeometry(twipsRect(60, 700, 1000, 200)); // below the panel's visible height
    w.serialPrompt->hide();
}

void buildToolbar(QMainWindow& window, AirbandWidgets& w) {
    w.toolbar = new QToolBar(&window);
    w.toolbar->setObjectName(QStringLiteral("toolbar"));
    w.toolbar->setMovable(false);
    w.toolbar->setFloatable(false);
    w.toolbar->setIconSize(QSize(16, 16));
    window.addToolBar(Qt::TopToolBarArea, w.toolbar);

    // The placeholder carries the channel-count box: the box takes its width,
    // its top plus 22 twips and its left plus 220 twips.
    auto* placeholder = new QWidget(w.toolbar);
    placeholder->setObjectName(QStringLiteral("combo1"));
    // The width is the box's 1600 twips plus its 220-twip left offset, so the box ends flush with
    // the placeholder's right edge.
    placeholder->setFixedSize(px(1600 + 220), py(360));
    w.channelCountBox = new QComboBox(placeholder);
    w.channelCountBox->setObjectName(QStringLiteral("channelCountBox"));
    w.channelCountBox->setToolTip(QStringLiteral("Transceiver Type"));
    QFont comboFont = w.channelCountBox->font();
    // "6 Channels TxRx" whole within the placeholder's width, beside the arrow.
    comboFont.setPointSizeF(7.5);
    w.channelCountBox->setFont(comboFont);
    w.channelCountBox->setGeometry(px(220), py(22), px(1600), py(320));
    QAction* comboAction = w.toolbar->addWidget(placeholder);
    // This data key lets toolbarButton(QString) find the placeholder, and addToolbarButtons
    // inserts the other buttons in front of it.
    comboAction->setData(QStringLiteral("combo1"));
}

void buildMenus(QMainWindow& window, AirbandWidgets& w) {
    QMenuBar* bar = window.menuBar();
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mfile"));
    w.openItem = item(file, "mopen", QStringLiteral("&Open"));
    w.saveItem = item(file, "msave", QStringLiteral("&Save"));
    file->addSeparator();
    w.printItem = item(file, "mprint", QStringLiteral("&Print"));
    file->addSeparator();
    // Three recent-file items named mmru1 to mmru3, hidden until captions are given to them.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "mmru" + QByteArray::number(i + 1);
        w.recentFileItems[i] = item(file, name.constData(), QString());
        w.recentFileItems[i]->setVisible(false);
    }
    w.recentFilesSeparator = file->addSeparator();
    w.recentFilesSeparator->setObjectName(QStringLiteral("mspace6"));
    QMenu* selectRadio = file->addMenu(QStringLiteral("Select &Radio"));
    selectRadio->setObjectName(QStringLiteral("m_selectradio"));
    for (shell::SelectRadioItem r : shell::selectRadioItems()) {
        // Matching by setting value replaces only that one entry and keeps its place in the list.
        if (QLatin1String(r.value) == QLatin1String(kMqb744Item.value)) r = kMqb744Item;
        const bool own = QLatin1String(r.value) == QLatin1String(kOwnModelValue);
        QAction* a = item(selectRadio, r.name, QString::fromLatin1(r.caption));
        // The own model's item carries empty data and shows a check. Every other item carries the
        // setting value of its model.
        a->setData(own ? QString() : QString::fromLatin1(r.value));
        if (own) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        w.selectRadioItems << a;
    }
    file->addSeparator();
    w.exitItem = item(file, "mexit", QStringLiteral("&Exit"));

    QMenu* data = bar->addMenu(QStringLiteral("&Data"));
    data->setObjectName(QStringLiteral("mdf"));
    w.downloadItem = item(data, "mdownload", QStringLiteral("&Download"));
    w.uploadItem = item(data, "mupload", QStringLiteral("&Upload"));

    w.comPortMenu = bar->addMenu(QStringLiteral("&Com Port"));
    w.comPortMenu->setObjectName(QStringLiteral("mcomport"));
    // The lone "-" item keeps the Com Port menu from being empty.
    w.comPortPlaceholder = w.comPortMenu->addAction(QStringLiteral("-"));
    w.comPortPlaceholder->setObjectName(QStringLiteral("mnuCOMList0"));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mh"));
    w.helpItem = item(help, "mhelp", QStringLiteral("VRK-&54 Help Contents"));
    help->addSeparator();
    w.aboutItem = item(help, "mabout", QStringLiteral("&About Chanmira"));
}

QIcon buttonImage(const QString& key, const QToolBar* toolbar) {
    const auto shown = [toolbar](QStyle::StandardPixmap which) {
        return platform::standardIconShownAt(toolbar->style(), which, toolbar->iconSize().height());
    };
    if (key == QLatin1String("open")) return shown(QStyle::SP_DialogOpenButton);
    if (key == QLatin1String("save")) return shown(QStyle::SP_DialogSaveButton);
    if (key == QLatin1String("print")) return shown(QStyle::SP_FileDialogDetailedView);
    if (key == QLatin1String("cancelprint")) return shown(QStyle::SP_DialogCancelButton);
    if (key == QLatin1String("upload")) return shown(QStyle::SP_ArrowUp);
    if (key == QLatin1String("download")) return shown(QStyle::SP_ArrowDown);
    // An unknown key gives a button with no icon.
    return QIcon();
}

QAction* makeButton(QToolBar* toolbar, const QString& key, const QString& toolTip) {
    // The key in data() is how toolbarButton(QString) and toolbarKey find the button again.
    auto* action = new QAction(buttonImage(key, toolbar), toolTip, toolbar);
    action->setData(key);
    action->setToolTip(toolTip);
    action->setStatusTip(toolTip); // the button's description
    return action;
}

} // namespace

AirbandWidgets buildAirbandWidgets(QMainWindow& window) {
    AirbandWidgets w;
    buildControls(window, w);
    buildToolbar(window, w);
    buildMenus(window, w);
    return w;
}

QAction* AirbandWidgets::toolbarButton(int position) const {
    const QList<QAction*> actions = toolbar->actions();
    // Positions are 1-based. 0 or a position past the end gives nullptr, and insertAction appends
    // when given nullptr.
    return position >= 1 && position <= actions.size() ? actions[position - 1] : nullptr;
}

QString AirbandWidgets::toolbarKey(int position) const {
    const QAction* a = toolbarButton(position);
    return a ? a->data().toString() : QString();
}

QAction* AirbandWidgets::toolbarButton(const QString& key) const {
    for (QAction* a : toolbar->actions())
        if (a->data().toString() == key) return a;
    return nullptr;
}

void AirbandWidgets::addToolbarButtons() const {
    // Inserted before position 1, which holds the combo placeholder while it is the only action,
    // so "open" comes first. On an empty toolbar the null position appends it instead.
    toolbar->insertAction(toolbarButton(1), makeButton(toolbar, QStringLiteral("open"), QStringLiteral("Open File")));
    const QList<QPair<QString, QString>> buttons = {
        {QStringLiteral("save"), QStringLiteral("Save File")},
        {QStringLiteral("print"), QStringLiteral("Print")},
        {QStringLiteral("upload"), QStringLiteral("Upload (From Radio)")},
        {QStringLiteral("download"), QStringLiteral("Download (To Radio)")},
    };
    QAction* placeholder = toolbarButton(QStringLiteral("combo1"));
    // Each button goes in before the placeholder, so the row reads open, save, print, upload,
    // download and then the channel-count box.
    for (const auto& [key, tip] : buttons) toolbar->insertAction(placeholder, makeButton(toolbar, key, tip));
}

void AirbandWidgets::setPrintButton(const QString& key, const QString& toolTip) const {
    // Position 3 is the print button in the order addToolbarButtons creates: open, save, print.
    QAction* old = toolbarButton(3);
    // The new button goes in before the old one so it takes position 3. deleteLater lets any event
    // or signal still being handled on the old action finish first.
    toolbar->insertAction(old, makeButton(toolbar, key, toolTip));
    if (old) {
        toolbar->removeAction(old);
        old->deleteLater();
    }
}

} // namespace hvn54
