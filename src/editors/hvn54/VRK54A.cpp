/*
 * Builds and runs an editing window for a list of kRows airband frequencies, with menus, a
 * toolbar, a channel-count combo, and hidden panels for About and a serial-number prompt. The
 * constructor builds the widgets, then the menus, then runs formLoad. formLoad reads the stored
 * settings and fills the rows, buttons and combo, so it relies on controls that both builders
 * made. Row edits pass through ListFDelegate, which calls back into the window to check each
 * frequency; files, recent entries and printouts read rows by 1-based number. transferBusy_ and
 * printIdle_ gate the handlers, and timer2_ with a polling wait loop times the status, About and
 * abort notices.
 */
#include "VRK54A.h"

#include "AirbandFrequency.h"
#include "ChannelFile54.h"
#include "Printout.h"
#include "dialogue/WindowTransfers.h"

#include "catalogue/ModelCatalogue.h"
#include "platform/comport/ComPortMenuView.h"
#include "platform/comport/ComPorts.h"
#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "platform/serial/QtSerialControl.h"
#include "shell/AboutBox.h"
#include "shell/RadioType.h"
#include "shell/ScreenMetrics.h"
#include "shell/SelectRadio.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace hvn54 {
namespace {

// setFileCaption cuts the window title after its first ']' before appending a file name.
constexpr const char* kDesignCaption = "Chanmira[v1.31]";
// Every row starts with this text at formLoad, with its band column set from bandText(true).
constexpr const char* kDefaultRowText = "118.000";
// Description and pattern pairs separated by '|', handed to comDiag_.Filter by presetDialog.
constexpr const char* kFileFilter = "KLX-54 files (*.54)|*.54|All files (*.*)|*.*";
// ListFAfterLabelEdit compares label3_'s text with this string, so a valid entry clears only this
// warning and not some other status text.
constexpr const char* kWrongFrequency = "Wrong Frequency!";
// kAboutMs is the timer2_ interval while the About panel or a status text shows; kStatusDelayMs is
// put back afterwards, so an abort notice waits for kStatusDelayMs after any earlier notice.
constexpr int kAboutMs = 4000;
constexpr int kStatusDelayMs = 1500;
constexpr int kWaitSliceMs = 10;  // the wait loops' pause between event pumps

// Fixed layout in twips.
constexpr int kListLeft = 420, kListTop = 330, kListWidth = 3000;
// Row i (0-based) starts at kListTop + kHeaderHeight + 30 + i * kRowHeight; row 1 at 630 twips,
// row 2 at 885.
constexpr int kHeaderHeight = 270, kRowHeight = 255;

// px and py convert twips with the shell helpers; every fixed geometry in this window goes through
// them or twipsRect.
int px(int twips) { return shell::twipsToPixelsX(twips); }
int py(int twips) { return shell::twipsToPixelsY(twips); }
using shell::twipsRect;

// buildMenus uses this value to find this editor's own Select Radio item, which is checked and
// does nothing when chosen.
constexpr const char* kOwnModelValue = catalogue::settingValueOf(catalogue::Model::Hvn54);
// This window words the MQB-744 item its own way.
constexpr shell::SelectRadioItem kMqb744Item = {"m_744", "KLX-&84, 780, 780B, 248",
                                                catalogue::settingValueOf(catalogue::Model::Mqb744)};

} // namespace

// In-place editing of a row's frequency, like renaming a file in a folder view.
class ListFDelegate : public QStyledItemDelegate {
public:
    // Parented to the window, so Qt deletes it with the window; window_ is used for every busy
    // check and callback.
    explicit ListFDelegate(VRK54A* window) : QStyledItemDelegate(window), window_(window) {}

    // Returning nullptr during a transfer means no edit box opens. Otherwise the warning is hidden
    // first, unless the edit is a reopening after a refusal, whose warning must stay up.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (window_->transferBusy()) return nullptr;  // the radio is being written or read
        // An edit reopened after a refused text had its BeforeLabelEdit run
        // already, before the warning went up.
        if (window_->editReopening_) window_->editReopening_ = false;
        else window_->ListFBeforeLabelEdit();
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // Only text that ListFAfterLabelEdit accepts reaches the model. On refusal the row keeps its
    // old text, and its row is passed as a 1-based number.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line || window_->transferBusy()) return;
        if (window_->ListFAfterLabelEdit(index.row() + 1, line->text()))
            model->setData(index, line->text(), Qt::EditRole);
    }
    // A fixed height keeps every row level with its label7_ number, which is placed kRowHeight
    // apart.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(py(kRowHeight));
        return size;
    }

private:
    VRK54A* window_;
};

// The order matters: the callbacks are set first, buildWindow and buildMenus make every control,
// and formLoad then fills controls from both of them.
VRK54A::VRK54A(std::unique_ptr<platform::SerialControl> comm, QWidget* parent)
    : QMainWindow(parent), comm_(std::move(comm)) {
    setObjectName(QStringLiteral("VRK54A"));
    // timer2_ turns itself off at its first firing, which is what ends each waitForTimer2 loop.
    timer2_.onTimer = [this] { timer2_.setEnabled(false); };
    // The chosen port's menu position is stored as a qint16 and written to the settings file at
    // once.
    comPorts_.storePosition = [this](int position) {
        settings_.portMenuIndex = static_cast<qint16>(position);
        SaveSettings();
    };
    // Any change in the port list rebuilds the Com Port menu.
    comPorts_.changed = [this] { showComPortItems(); };
    buildWindow();
    buildMenus();
    formLoad();
}

VRK54A::~VRK54A() = default;

// ---------------------------------------------------------------------------
// The window and its controls

void VRK54A::buildWindow() {
    // A fixed-size window with only minimize and close, so the twip layout below never has to
    // reflow.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(5760), py(3255));

    auto* central = new QWidget(this);
    setCentralWidget(central);

    label9_ = new QLabel(QStringLiteral("Frequency editing window"), central);
    label9_->setObjectName(QStringLiteral("Label9"));
    label9_->setGeometry(twipsRect(kListLeft, 60, kListWidth, 255));

    // The status line shares the heading's place: whenever it shows, the heading hides.
    label3_ = new QLabel(QString::fromLatin1(kWrongFrequency), central);
    label3_->setObjectName(QStringLiteral("Label3"));
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPointSizeF(11.25);
    statusFont.setBold(true);
    label3_->setFont(statusFont);
    label3_->setGeometry(twipsRect(kListLeft, 30, 5000, 300));
    // Hidden until a refused edit or a status text needs it; showHeading and the edit handlers
    // swap it with label9_.
    label3_->hide();

    label4_ = new QLabel(central);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setGeometry(twipsRect(4200, 900, 600, 255));
    label4_->hide();

    listF_ = new QTreeWidget(central);
    listF_->setObjectName(QStringLiteral("ListF"));
    // The height fits the header plus kRows rows plus 60 twips, and scroll bars are off, so every
    // row must fit in view.
    listF_->setGeometry(twipsRect(kListLeft, kListTop, kListWidth, kHeaderHeight + kRows * kRowHeight + 60));
    listF_->setRootIsDecorated(false);
    listF_->setUniformRowHeights(true);
    listF_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing opens only by the edit key or by the single-click handler below, never by a double
    // click.
    listF_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    listF_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listF_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listF_->setFrameShape(QFrame::Box);
    listF_->header()->setFixedHeight(py(kHeaderHeight));
    listF_->header()->setSectionsMovable(false);
    listF_->setItemDelegate(new ListFDelegate(this));
    // One click on a row opens its edit box.
    connect(listF_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { ListFClick(); });

    // Row numbers 1 to kRows sit right-aligned in the 300 twips left of the list.
    for (int i = 0; i < kRows; ++i) {
        label7_[i] = new QLabel(QString::number(i + 1), central);
        label7_[i]->setObjectName(QStringLiteral("Label7_%1").arg(i));
        label7_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label7_[i]->setGeometry(
            twipsRect(60, kListTop + kHeaderHeight + 30 + i * kRowHeight, kListLeft - 120, kRowHeight));
    }

    // Frame1 covers rows 2 to 6 and their labels in 1-channel mode.
    frame1_ = new QFrame(central);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameShape(QFrame::NoFrame);
    frame1_->setAutoFillBackground(true);
    // Starts one row below the first row (885 twips) and spans the other kRows - 1 rows plus 60
    // twips, hiding both rows and labels.
    frame1_->setGeometry(twipsRect(0, kListTop + kHeaderHeight + 30 + kRowHeight, kListLeft + kListWidth + 60,
                                   (kRows - 1) * kRowHeight + 60));
    // Raised above the list and labels so that, when visible, only row 1 shows.
    frame1_->raise();

    // The terminal log and the printout text lie below the visible area.
    text1_ = new QPlainTextEdit(central);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    // Placed at 4000 twips, below the window's fixed 3255-twip height, so it stays out of sight; a
    // double click on its viewport clears it.
    text1_->setGeometry(twipsRect(120, 4000, 5400, 1500));
    text1_->viewport()->installEventFilter(this);
    auto* label1 = new QLabel(QStringLiteral("Terminal window"), central);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twipsRect(120, 3700, 2000, 255));
    text2_ = new QPlainTextEdit(central);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // PrintChannelList writes the printout text here before printing.
    text2_->setGeometry(twipsRect(120, 5600, 5400, 1500));

    // The About panel.
    picture1_ = new QFrame(central);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setFrameShape(QFrame::Panel);
    picture1_->setFrameShadow(QFrame::Raised);
    picture1_->setAutoFillBackground(true);
    picture1_->setGeometry(twipsRect(600, 60, 4500, 1950));
    auto* label11 = new QLabel(QString::fromLatin1(platform::kProgramName), picture1_);
    label11->setObjectName(QStringLiteral("Label11"));
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPointSize(9);
    nameFont.setBold(true);
    label11->setFont(nameFont);
    label11->setGeometry(twipsRect(240, 180, 3000, 300));
    auto* text11 = new QLabel(QStringLiteral("%1\nBuild 111723").arg(platform::versionText()), picture1_);
    text11->setObjectName(QStringLiteral("Text11"));
    text11->setGeometry(twipsRect(240, 540, 3000, 600));
    // A mouse release on this label opens the maker's site through eventFilter.
    label21_ = new QLabel(shell::makerWebAddress(), picture1_);
    label21_->setObjectName(QStringLiteral("Label21"));
    label21_->setCursor(Qt::PointingHandCursor);
    label21_->setGeometry(twipsRect(240, 1380, 4000, 300));
    // Every part of the panel is filtered, so a click anywhere on it closes it. label21_ is the
    // exception and opens the site instead.
    for (QWidget* w : {static_cast<QWidget*>(picture1_), static_cast<QWidget*>(label11),
                       static_cast<QWidget*>(text11), static_cast<QWidget*>(label21_)})
        w->installEventFilter(this);
    picture1_->hide();

    // The serial-number prompt.
    picture2_ = new QFrame(central);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setFrameShape(QFrame::Box);
    picture2_->setAutoFillBackground(true);
    picture2_->setGeometry(twipsRect(3800, 600, 1700, 610));
    label5_ = new QLabel(QStringLiteral("Please Enter Serial No:"), picture2_);
    label5_->setObjectName(QStringLiteral("Label5"));
    QFont smallFont(QStringLiteral("Small Fonts"));
    smallFont.setPointSizeF(6.75);
    label5_->setFont(smallFont);
    label5_->setGeometry(twipsRect(60, 30, 1580, 200));
    text3_ = new QPlainTextEdit(picture2_);
    text3_->setObjectName(QStringLiteral("Text3"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    text3_->setFont(courier);
    text3_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text3_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text3_->setGeometry(twipsRect(90, 240, 1520, 300));
    label6_ = new QLabel(picture2_);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setGeometry(twipsRect(60, 700, 1000, 200));  // below the panel's visible height
    // A double click on the panel, its caption or the text area accepts the serial number typed so
    // far.
    for (QWidget* w : {static_cast<QWidget*>(picture2_), static_cast<QWidget*>(label5_),
                       static_cast<QWidget*>(text3_->viewport())})
        w->installEventFilter(this);
    // Also fires for setPlainText in ShowSerialNumberPrompt; Text3Change tells that echo apart
    // from typing.
    connect(text3_, &QPlainTextEdit::textChanged, this, [this] { Text3Change(); });
    picture2_->hide();

    buildToolbar();
}

void VRK54A::buildToolbar() {
    toolbar1_ = new QToolBar(this);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setFloatable(false);
    toolbar1_->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, toolbar1_);

    // The placeholder carries Combo1: the combo takes its width, its top plus 22
    // twips and its left plus 220 twips.
    auto* placeholder = new QWidget(toolbar1_);
    // The object name and the action data "combo1" let formLoad find this action and insert the
    // other buttons before it.
    placeholder->setObjectName(QStringLiteral("combo1"));
    placeholder->setFixedSize(px(1600 + 220), py(360));
    combo1_ = new QComboBox(placeholder);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setToolTip(QStringLiteral("Transceiver Type"));
    QFont comboFont = combo1_->font();
    // "6 Channels TxRx" whole within the placeholder's width, beside the arrow.
    comboFont.setPointSizeF(7.5);
    combo1_->setFont(comboFont);
    // Offsets of 220 and 22 twips place the 1600-twip combo inside its 1820 by 360 twip
    // placeholder.
    combo1_->setGeometry(px(220), py(22), px(1600), py(320));
    // Fires Combo1Click for every index change, including those made in code unless signals are
    // blocked.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int index) { Combo1Click(index); });
    QAction* comboAction = toolbar1_->addWidget(placeholder);
    comboAction->setData(QStringLiteral("combo1"));
}

// Positions are 1-based and out of range gives nullptr. With the formLoad order open, save, print,
// upload, download, combo, position 3 is print.
QAction* VRK54A::toolbarButton(int position) const {
    const QList<QAction*> actions = toolbar1_->actions();
    return position >= 1 && position <= actions.size() ? actions[position - 1] : nullptr;
}

QString VRK54A::toolbarKey(int position) const {
    const QAction* a = toolbarButton(position);
    return a ? a->data().toString() : QString();
}

// Returns the first action whose data matches the key, or nullptr when none does.
QAction* VRK54A::toolbarButton(const QString& key) const {
    for (QAction* a : toolbar1_->actions())
        if (a->data().toString() == key) return a;
    return nullptr;
}

namespace {

// Maps each toolbar key to a standard style icon; any other key gets an empty icon.
QIcon buttonImage(const QString& key, QStyle* style) {
    if (key == QLatin1String("open")) return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (key == QLatin1String("save")) return style->standardIcon(QStyle::SP_DialogSaveButton);
    if (key == QLatin1String("print")) return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    if (key == QLatin1String("cancelprint")) return style->standardIcon(QStyle::SP_DialogCancelButton);
    if (key == QLatin1String("upload")) return style->standardIcon(QStyle::SP_ArrowUp);
    if (key == QLatin1String("download")) return style->standardIcon(QStyle::SP_ArrowDown);
    return QIcon();
}

// The key stored as data is what toolbarButton(key) matches and what ButtonClick receives.
QAction* makeButton(QObject* parent, QStyle* style, const QString& key, const QString& toolTip) {
    auto* action = new QAction(buttonImage(key, style), toolTip, parent);
    action->setData(key);
    action->setToolTip(toolTip);
    action->setStatusTip(toolTip);  // the button's description
    return action;
}

} // namespace

// Swaps the third toolbar button (print or cancelprint) for a new one keyed by key, in the same
// place. With no third button, insertAction with nullptr appends the new one. deleteLater is used
// because the old action may be the one whose triggered signal is still running.
void VRK54A::setButton3(const QString& key, const QString& toolTip) {
    QAction* old = toolbarButton(3);
    QAction* next = makeButton(toolbar1_, style(), key, toolTip);
    connect(next, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    toolbar1_->insertAction(old, next);
    if (old) {
        toolbar1_->removeAction(old);
        old->deleteLater();
    }
}

void VRK54A::buildMenus() {
    QMenuBar* bar = menuBar();
    // Each item gets an object name, which menuItem looks up with findChild, and its own handler.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu* mfile = bar->addMenu(QStringLiteral("&File"));
    mfile->setObjectName(QStringLiteral("mfile"));
    item(mfile, "mopen", QStringLiteral("&Open"), [this] { OpenChannelFile(QString()); });
    item(mfile, "msave", QStringLiteral("&Save"), [this] { SaveChannelFile(); });
    mfile->addSeparator();
    mprint_ = item(mfile, "mprint", QStringLiteral("&Print"), [this] { mprintClick(); });
    mfile->addSeparator();
    // Three recent-file entries start hidden; formLoad and ShowRecentFiles give them text and show
    // them.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "mmru" + QByteArray::number(i + 1);
        mmru_[i] = item(mfile, name.constData(), QString(), [this, i] { mmruClick(i + 1); });
        mmru_[i]->setVisible(false);
    }
    // Shown only while at least one recent entry is visible.
    mspace6_ = mfile->addSeparator();
    mspace6_->setObjectName(QStringLiteral("mspace6"));
    QMenu* selectRadioMenu = mfile->addMenu(QStringLiteral("Select &Radio"));
    selectRadioMenu->setObjectName(QStringLiteral("m_selectradio"));
    // r is a local copy, so swapping in kMqb744Item changes only this menu's caption and never the
    // shared list.
    for (shell::SelectRadioItem r : shell::selectRadioItems()) {
        if (QLatin1String(r.value) == QLatin1String(kMqb744Item.value)) r = kMqb744Item;
        // For this editor's own model the captured value is empty, which the handler treats as "do
        // nothing".
        const bool own = QLatin1String(r.value) == QLatin1String(kOwnModelValue);
        const QString value = own ? QString() : QString::fromLatin1(r.value);
        QAction* a = item(selectRadioMenu, r.name, QString::fromLatin1(r.caption), [this, value] {
            if (!value.isEmpty()) selectRadio(value);  // this editor's own item does nothing
        });
        if (own) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
    mfile->addSeparator();
    item(mfile, "mexit", QStringLiteral("&Exit"), [this] { mexitClick(); });

    QMenu* mdf = bar->addMenu(QStringLiteral("&Data"));
    mdf->setObjectName(QStringLiteral("mdf"));
    mdownload_ = item(mdf, "mdownload", QStringLiteral("&Download"), [this] { mdownloadClick(); });
    mupload_ = item(mdf, "mupload", QStringLiteral("&Upload"), [this] { muploadClick(); });

    mcomport_ = bar->addMenu(QStringLiteral("&Com Port"));
    mcomport_->setObjectName(QStringLiteral("mcomport"));
    // The "-" action marks where showComPortMenu puts the port items.
    comPlaceholder_ = mcomport_->addAction(QStringLiteral("-"));
    comPlaceholder_->setObjectName(QStringLiteral("mnuCOMList0"));

    QMenu* mh = bar->addMenu(QStringLiteral("&Help"));
    mh->setObjectName(QStringLiteral("mh"));
    item(mh, "mhelp", QStringLiteral("VRK-&54 Help Contents"), [this] { mhelpClick(); });
    mh->addSeparator();
    item(mh, "mabout", QStringLiteral("&About Chanmira"), [this] { mabout(); });
}

QAction* VRK54A::menuItem(const QString& name) const {
    return findChild<QAction*>(name);
}

// ---------------------------------------------------------------------------
// Start-up

void VRK54A::formLoad() {
    // 1-3
    setWindowTitle(platform::captionWithVersion(QString::fromLatin1(kDesignCaption)));
    // timer2_ starts off so that no wait loop can end early on a stale firing.
    timer2_.setEnabled(false);
    settingsPath_ = settingsPath();
    printIdle_ = true;

    // 4-5: a missing, empty or unreadable file is a first run.
    readSettingsFile(settingsPath_, settings_);
    // A stored port index of zero counts as a first run: defaults are applied and written back at
    // once.
    if (settings_.portMenuIndex == 0) {
        settings_.applyFirstRun();
        SaveSettings();
    }
    // 6
    serialText_ = settings_.serialNumberText().trimmed();
    // 7-8
    ListComPorts();
    comPorts_.click(settings_.portMenuIndex);
    // 9
    singleChannel_ = settings_.channelCount == 1;
    frame1_->setVisible(singleChannel_);
    showHeading();
    // 10
    mspace6_->setVisible(false);
    // Entries 1 to 3 map to mmru_[0..2]; the separator appears if any one of them has a path.
    for (int i = 1; i <= 3; ++i) {
        const QString path = settings_.recentFile(i).trimmed();
        if (path.isEmpty()) {
            mmru_[i - 1]->setVisible(false);
        } else {
            mmru_[i - 1]->setText(recentFileCaption(i, path));
            mmru_[i - 1]->setVisible(true);
            mspace6_->setVisible(true);
        }
    }
    // 11
    listF_->clear();
    listF_->setColumnCount(2);
    listF_->setHeaderLabels({QStringLiteral("FRQ"), QStringLiteral("Band")});
    // Before the viewport has a width, the converted design width is used. Columns take 70% and
    // 29%; for 200 px that is 140 and 58.
    const int width = listF_->viewport()->width() > 0 ? listF_->width() : px(kListWidth);
    listF_->setColumnWidth(0, static_cast<int>(width * 0.7));
    listF_->setColumnWidth(1, static_cast<int>(width * 0.29));
    for (int i = 0; i < kRows; ++i) {
        auto* row = new QTreeWidgetItem(listF_, {QString::fromLatin1(kDefaultRowText), bandText(true)});
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
    // 12
    toolbar1_->insertAction(toolbarButton(1), makeButton(toolbar1_, style(), QStringLiteral("open"),
                                                         QStringLiteral("Open File")));
    // "open" went in before the placeholder, and these go in before it too, giving open, save,
    // print, upload, download, combo1. setButton3 relies on print being third.
    const QList<QPair<QString, QString>> buttons = {
        {QStringLiteral("save"), QStringLiteral("Save File")},
        {QStringLiteral("print"), QStringLiteral("Print")},
        {QStringLiteral("upload"), QStringLiteral("Upload (From Radio)")},
        {QStringLiteral("download"), QStringLiteral("Download (To Radio)")},
    };
    QAction* placeholder = toolbarButton(QStringLiteral("combo1"));
    for (const auto& [key, tip] : buttons)
        toolbar1_->insertAction(placeholder, makeButton(toolbar1_, style(), key, tip));
    // Connected only after every button exists, skipping the combo's placeholder; setButton3
    // connects its replacement buttons itself.
    for (QAction* a : toolbar1_->actions()) {
        const QString key = a->data().toString();
        if (key != QLatin1String("combo1"))
            connect(a, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    }
    // 13: setting the selection runs Combo1Click.
    {
        // The blocker keeps clear, addItems and the -1 reset from calling Combo1Click. The change
        // from -1 to 0 or 1 below then always fires it once, which saves the count and sets the
        // heading.
        const QSignalBlocker quiet(combo1_);
        combo1_->clear();
        combo1_->addItems({QStringLiteral("1 Channel TxRx"), QStringLiteral("6 Channels TxRx")});
        combo1_->setCurrentIndex(-1);
    }
    combo1_->setCurrentIndex(singleChannel_ ? 0 : 1);
    // 14: the port is opened by each transfer.
    transferBusy_ = false;
    aboutBusy_ = false;
    // Only the line settings are set here; no port is opened.
    comm_->setSettings(QStringLiteral("9600,N,8,1"));
}

// Every settings change in this window ends here, so the file is rewritten on each change.
void VRK54A::SaveSettings() {
    // A failed write leaves the settings in force for this run only.
    writeSettingsFile(settingsPath_, settings_);
}

// The heading's wording follows singleChannel_, so every change of mode calls this.
void VRK54A::showHeading() {
    label9_->setText(singleChannel_ ? QStringLiteral("FREQUENCY") : QStringLiteral("FREQUENCIES"));
}

// ---------------------------------------------------------------------------
// Com Port menu

void VRK54A::ListComPorts() {
    comPorts_.listPorts(*comm_);
}

// The callback selects the port and then rebuilds the menu so its marks follow the new choice.
void VRK54A::showComPortItems() {
    platform::showComPortMenu(comPorts_, mcomport_, comPlaceholder_, comItems_, [this](int i) {
        comPorts_.click(i);
        showComPortItems();
    });
}

// Both wrappers pass the window's serial control to the platform helpers.
bool VRK54A::Open_COM_CONTROL(int port) {
    return platform::Open_COM_CONTROL(*comm_, port);
}

void VRK54A::Close_COM_CONTROL(int port) {
    platform::Close_COM_CONTROL(*comm_, port);
}

// ---------------------------------------------------------------------------
// Channel count

void VRK54A::Combo1Click(int index) {
    // Reverting under a blocker puts the combo back without calling this handler again. Example:
    // switching to index 0 mid-transfer while in 6-channel mode snaps back to index 1.
    if (transferBusy_) {  // the count was taken when the transfer started
        const QSignalBlocker blocker(combo1_);
        combo1_->setCurrentIndex(singleChannel_ ? 0 : 1);
        return;
    }
    singleChannel_ = index == 0;
    frame1_->setVisible(singleChannel_);
    // Stored as 1 or kRows, so the next start's formLoad restores the same mode.
    settings_.channelCount = singleChannel_ ? 1 : kRows;
    SaveSettings();
    showHeading();
}

// ---------------------------------------------------------------------------
// Rows

QString VRK54A::rowText(int row) const {
    const QTreeWidgetItem* item = listF_->topLevelItem(row - 1);
    return item ? item->text(0) : QString();
}

QString VRK54A::rowBand(int row) const {
    const QTreeWidgetItem* item = listF_->topLevelItem(row - 1);
    return item ? item->text(1) : QString();
}

// Out-of-range rows are ignored; the band column is rewritten from wide along with the text.
void VRK54A::setRow(int row, const QString& frequency, bool wide) {
    QTreeWidgetItem* item = listF_->topLevelItem(row - 1);
    if (!item) return;
    item->setText(0, frequency);
    item->setText(1, bandText(wide));
}

// Focus moves to the list first; a row below 1 clears the selection instead of selecting.
void VRK54A::selectRow(int row) {
    listF_->setFocus();
    if (row < 1) {
        listF_->clearSelection();
        return;
    }
    if (QTreeWidgetItem* item = listF_->topLevelItem(row - 1)) listF_->setCurrentItem(item);
}

// Returns 0 with nothing selected, otherwise the 1-based row of the first selected item.
int VRK54A::selectedRow() const {
    const QList<QTreeWidgetItem*> selected = listF_->selectedItems();
    return selected.isEmpty() ? 0 : listF_->indexOfTopLevelItem(selected.first()) + 1;
}

// ListFAfterLabelEdit reads wideChannel right after this call to set the row's band.
bool VRK54A::checkFrequency(const QString& text) {
    return CheckAirbandFrequency(text, wideChannel);
}

// Opens column 0 for editing only if the current item is also selected, so a click that clears the
// selection opens nothing.
void VRK54A::ListFClick() {
    QTreeWidgetItem* item = listF_->currentItem();
    if (!item || !item->isSelected()) return;
    listF_->editItem(item, 0);
}

// Clears any warning and shows the heading again before an edit starts.
void VRK54A::ListFBeforeLabelEdit() {
    label3_->hide();
    label9_->show();
}

// On success the band column is updated and a wrong-frequency warning is cleared. On refusal a
// zero-delay timer reopens the edit once the closing editor is gone. editReopening_ makes
// createEditor skip ListFBeforeLabelEdit, which would hide the warning shown below; the timer
// clears the flag even if ListFClick opens nothing.
bool VRK54A::ListFAfterLabelEdit(int row, const QString& newText) {
    if (checkFrequency(newText)) {
        if (QTreeWidgetItem* item = listF_->topLevelItem(row - 1)) item->setText(1, bandText(wideChannel));
        // A corrected entry clears the warning it had raised.
        if (label3_->isVisible() && label3_->text() == QLatin1String(kWrongFrequency)) {
            label3_->hide();
            label9_->show();
        }
        return true;
    }
    // Refused: the row keeps its text and the edit box opens again (once the
    // closing one is gone) with the warning showing.
    ListFBeforeLabelEdit();
    editReopening_ = true;
    QTimer::singleShot(0, this, [this] {
        ListFClick();
        editReopening_ = false;
    });
    label3_->setText(QString::fromLatin1(kWrongFrequency));
    label3_->show();
    label9_->hide();
    return false;
}

// ---------------------------------------------------------------------------
// Recent files

void VRK54A::AddRecentFile(const QString& path) {
    // When the helper reports no change, nothing is touched; otherwise all three captions are
    // replaced, saved and redisplayed.
    RecentCaptions captions;
    if (!hvn54::AddRecentFile(settings_, path, captions)) return;
    for (int i = 0; i < 3; ++i) mmru_[i]->setText(captions[i]);
    SaveSettings();
    ShowRecentFiles();
}

// Shows each entry whose caption counts as shown; the separator is only ever switched on here,
// never hidden.
void VRK54A::ShowRecentFiles() {
    for (int i = 0; i < 3; ++i) {
        if (recentCaptionShown(i + 1, mmru_[i]->text())) {
            mmru_[i]->setVisible(true);
            mspace6_->setVisible(true);
        } else {
            mmru_[i]->setVisible(false);
        }
    }
}

// entry is 1 to 3; the path is trimmed like those read in formLoad.
void VRK54A::mmruClick(int entry) {
    OpenChannelFile(settings_.recentFile(entry).trimmed());
}

// ---------------------------------------------------------------------------
// Channel files

void VRK54A::presetDialog(const QString& title) {
    // CancelError is set so that a cancelled dialog makes ShowOpen or ShowSave report failure,
    // which the callers treat as "stop".
    comDiag_.Filter = QString::fromLatin1(kFileFilter);
    comDiag_.FileName = presetFileName(comDiag_.FileName);
    comDiag_.DialogTitle = title;
    comDiag_.CancelError = true;
}

// Keeps the title up to its first ']' and appends the file's base name, so "Name[x]  -  a.54"
// becomes "Name[x]  -  b.54". With no ']' the whole title is kept.
void VRK54A::setFileCaption(const QString& path) {
    const QString caption = windowTitle();
    const int bracket = caption.indexOf(QLatin1Char(']'));
    const QString head = bracket < 0 ? caption : caption.left(bracket + 1);
    setWindowTitle(head + QStringLiteral("  -  ") + fileBaseName(path));
}

// Ignored during a transfer. An empty path asks for a name and sets the caption after the rows are
// filled; a recent-file path sets it before. Rows past those parsed keep their text, and
// wideChannel is left at the last parsed row's flag.
void VRK54A::OpenChannelFile(const QString& path) {
    if (transferBusy_) return;  // the rows stay as the radio sees them
    QString name = path;
    if (name.isEmpty()) {
        presetDialog(QStringLiteral("Enter filename to open"));
        if (!comDiag_.ShowOpen()) return;
        name = comDiag_.FileName;
        if (name.isEmpty()) return;
    }
    // Read only: a name that does not exist (or no longer does) changes nothing.
    QByteArray contents;
    if (!readChannelFileStart(name, contents)) return;
    if (!path.isEmpty()) setFileCaption(name);
    AddRecentFile(name);
    const QList<AirbandRow> rows = parseChannelFile(contents, channelCount());
    for (int i = 0; i < rows.size(); ++i) {
        wideChannel = rows[i].wide;
        setRow(i + 1, rows[i].frequency, rows[i].wide);
    }
    if (path.isEmpty()) setFileCaption(name);
}

// All kRows rows are written, whatever the mode; channelFileBytes gets the mode's count. A failed
// write keeps the old caption.
void VRK54A::SaveChannelFile() {
    presetDialog(QStringLiteral("Enter filename to save data as"));
    if (!comDiag_.ShowSave()) return;
    const QString name = comDiag_.FileName;
    if (name.isEmpty()) return;
    QStringList rows;
    for (int i = 1; i <= kRows; ++i) rows << rowText(i);
    if (!writeWholeFile(name, channelFileBytes(rows, channelCount()))) return;
    setFileCaption(name);
}

// ---------------------------------------------------------------------------
// Toolbar and transfers

void VRK54A::ButtonClick(const QString& key) {
    if (key == QLatin1String("open")) {
        OpenChannelFile(QString());
    } else if (key == QLatin1String("save")) {
        SaveChannelFile();
    } else if (key == QLatin1String("upload")) {
        label3_->hide();
        muploadClick();
    } else if (key == QLatin1String("download")) {
        label3_->hide();
        mdownloadClick();
    } else if (key == QLatin1String("print") || key == QLatin1String("cancelprint")) {
        mprintClick();
    }
    label3_->hide();
}

// The dialogue keeps the transfer's kind for its animation and runs the
// click's steps before and after the transfer itself: the transfer runs from
// the dialogue's own timer (dialogue/WindowTransfers), so these return at once.
void VRK54A::mdownloadClick() {
    DownloadToRadio();
}

void VRK54A::muploadClick() {
    UploadFromRadio();
}

// Both start the transfer through the dialogue helpers and return before it ends.
void VRK54A::DownloadToRadio() {
    startDownload(*this);
}

void VRK54A::UploadFromRadio() {
    startUpload(*this);
}

// Buttons are found by key. While print mode has swapped in "cancelprint", the print slot is not
// found and keeps its state.
void VRK54A::EnableTransferCommands(bool enable) {
    for (const char* key : {"print", "upload", "download"})
        if (QAction* a = toolbarButton(QString::fromLatin1(key))) a->setEnabled(enable);
    mupload_->setEnabled(enable);
    mdownload_->setEnabled(enable);
}

// ---------------------------------------------------------------------------
// Status line, timers and waits

void VRK54A::pumpEvents() {
    platform::services().clock->pumpEvents();
    timer2_.poll();
}

// Blocks, with events still pumped, until timer2_ is off; onTimer turns it off at its first
// firing.
void VRK54A::waitForTimer2() {
    for (;;) {
        pumpEvents();
        if (!timer2_.isEnabled()) return;
        platform::services().clock->sleepMs(kWaitSliceMs);
    }
}

// "abort" shows a notice in text1_ for timer2_'s current interval. "about" shows the panel for
// kAboutMs. Any other text shows in label3_ for kAboutMs. Each mode blocks in waitForTimer2 and
// puts kStatusDelayMs back afterwards.
void VRK54A::ShowStatus(const QString& text) {
    if (text == QLatin1String("abort")) {
        text1_->clear();
        // This spelling of the face has its stand-in in the program's font table too.
        QFont notice(QStringLiteral("MS SansSerif"));
        notice.setPointSize(8);
        notice.setBold(true);
        text1_->setFont(notice);
        text1_->setPlainText(QStringLiteral("Connection is active!\r\nCould not close the application."));
        timer2_.setEnabled(true);
        waitForTimer2();
        QFont normal(QStringLiteral("Small Fonts"));
        normal.setPointSize(7);
        text1_->setFont(normal);
        text1_->clear();
    } else if (text == QLatin1String("about")) {
        aboutBusy_ = true;
        picture1_->show();
        picture1_->raise();
        timer2_.setInterval(kAboutMs);
        timer2_.setEnabled(true);
        waitForTimer2();
        timer2_.setInterval(kStatusDelayMs);
        picture1_->hide();
        aboutBusy_ = false;
    } else {
        label3_->setText(text);
        setStatusHighlight(true);
        label3_->show();
        timer2_.setInterval(kAboutMs);
        timer2_.setEnabled(true);
        waitForTimer2();
        label3_->clear();
        label3_->hide();
        setStatusHighlight(false);
        timer2_.setInterval(kStatusDelayMs);
    }
}

// "On" saves label3_'s palette and gives it the window's text color; "off" restores the saved one,
// so calls must come in on/off pairs.
void VRK54A::setStatusHighlight(bool on) {
    if (on) {
        statusPalette_ = label3_->palette();
        QPalette menuText = statusPalette_;
        menuText.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        label3_->setPalette(menuText);
    } else {
        label3_->setPalette(statusPalette_);
    }
}

// ---------------------------------------------------------------------------
// Print command, serial-number prompt and printout

void VRK54A::mprintClick() {
    if (!printIdle_) {
        EndPrintMode();
        return;
    }
    BeginPrintMode();
    ShowSerialNumberPrompt();
}

// Print mode is entered before the prompt shows, since Text3Change and acceptPrompt ignore the
// prompt while printIdle_ is true.
void VRK54A::BeginPrintMode() {
    printIdle_ = false;
    mprint_->setText(QStringLiteral("Cancel &Printing"));
    setButton3(QStringLiteral("cancelprint"), QStringLiteral("Cancel Printing"));
}

// Closes the prompt as well, so every way out of print mode hides it.
void VRK54A::EndPrintMode() {
    printIdle_ = true;
    mprint_->setText(QStringLiteral("&Print"));
    picture2_->hide();
    setButton3(QStringLiteral("print"), QStringLiteral("Print"));
}

// promptFilled_ and promptFilledWith_ let Text3Change treat the textChanged from setPlainText as
// an echo and not as an entry.
void VRK54A::ShowSerialNumberPrompt() {
    // The stored number waits in the prompt for the user: it is accepted only
    // by a double click or once the user has changed it.
    promptFilled_ = true;
    promptFilledWith_ = serialText_;
    if (!serialText_.isEmpty()) {
        picture2_->show();
        picture2_->raise();
        text3_->setPlainText(serialText_);
        showPromptFromItsFirstLine();
        text3_->setFocus();
        text3_->moveCursor(QTextCursor::End);
    } else {
        text3_->clear();
        showPromptFromItsFirstLine();
        picture2_->show();
        picture2_->raise();
        text3_->setFocus();
    }
}

void VRK54A::showPromptFromItsFirstLine() {
    // The Enter that ended the last entry scrolled the one-line box down to the
    // line it opened, and new text does not scroll it back: the prompt would
    // show nothing of what it holds or of what is typed.
    text3_->verticalScrollBar()->setValue(0);
}

// The number is written to the settings file at once.
void VRK54A::storeSerialNumber() {
    settings_.setSerialNumberText(serialText_);
    SaveSettings();
}

// Ignored outside print mode. The text is taken as it stands and stored, print mode ends, and then
// the list prints.
void VRK54A::acceptPrompt() {
    if (printIdle_) return;
    serialText_ = text3_->toPlainText();
    picture2_->hide();
    storeSerialNumber();
    EndPrintMode();
    PrintChannelList();
}

// An echo of the filled-in text only shows its last character in label6_. Any real change ends the
// echo state for good, and serialEntryRule decides whether it finishes the entry.
void VRK54A::Text3Change() {
    const QString text = text3_->toPlainText();
    if (promptFilled_ && text == promptFilledWith_) {
        if (!text.isEmpty()) label6_->setText(QString(text.back()));
        return;
    }
    promptFilled_ = false;
    if (printIdle_) return;  // the prompt is closed
    const SerialEntry entry = serialEntryRule(text);
    if (!entry.changed) return;
    label6_->setText(entry.lastCharacter);
    if (!entry.accepted) return;
    serialText_ = entry.serialText;
    storeSerialNumber();
    EndPrintMode();
    picture2_->hide();
    PrintChannelList();
}

// The text goes into text2_ before the printer dialog, so a cancelled print still leaves it there;
// endDoc runs on both paths. Splitting "a\r\nb\r\n" gives "a", "b", "", and the empty last piece
// is dropped, so no blank line prints.
void VRK54A::PrintChannelList() {
    QStringList rows;
    for (int i = 1; i <= kRows; ++i) rows << rowText(i);
    const QString text =
        printoutText(serialText_, platform::services().clock->now(), rows, channelCount());
    text2_->clear();
    text2_->setPlainText(text);

    platform::Printer& printer = *platform::services().printer;
    comDiag2_.CancelError = true;
    if (!comDiag2_.ShowPrinter()) {
        printer.endDoc();
        return;
    }
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontSize(10);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) printer.printLine(line);
    printer.endDoc();
}

// ---------------------------------------------------------------------------
// Select Radio, help, About and closing

void VRK54A::selectRadio(const QString& value) {
    if (busy()) {
        ShowStatus(QStringLiteral("abort"));
        return;
    }
    shell::SaveRadioTypeSetting(value);  // a failure is ignored
    shell::StartLauncher();
    close();
}

void VRK54A::mexitClick() {
    if (busy()) {
        ShowStatus(QStringLiteral("abort"));
        return;
    }
    close();
}

// A return value below 32 from the shell open is taken as failure.
void VRK54A::mhelpClick() {
    if (platform::services().shell->open(platform::programFile(QStringLiteral("Vrk54.hlp"))) < 32)
        platform::services().messages->showOk(QStringLiteral("Unable to start help file."));
}

void VRK54A::mabout() {
    ShowStatus(QStringLiteral("about"));
}

// Sets the short interval and hides the panel; the About wait still ends only when timer2_ next
// fires.
void VRK54A::Picture1Click() {
    timer2_.setInterval(kStatusDelayMs);
    picture1_->hide();
}

// While busy the close is refused with the abort notice. Otherwise an open port is closed before
// the window and the other top-level windows go.
void VRK54A::closeEvent(QCloseEvent* event) {
    if (busy()) {
        event->ignore();
        ShowStatus(QStringLiteral("abort"));
        return;
    }
    if (comm_->portOpen()) comm_->setPortOpen(false);
    event->accept();
    unloadOtherWindows();
}

// Closes every other visible top-level window except those containing this one.
void VRK54A::unloadOtherWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->isAncestorOf(this)) w->close();
}

// label21_ is checked before the About panel so that a click on the link opens the site and does
// not close the panel. Other events on the panel return false without reaching
// QMainWindow::eventFilter.
bool VRK54A::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == text1_->viewport() && type == QEvent::MouseButtonDblClick) {
        text1_->clear();
        return true;
    }
    if (watched == label21_ && type == QEvent::MouseButtonRelease) {
        shell::openMakerWebsite(this);
        return true;
    }
    if (watched != label21_ && (watched == picture1_ || picture1_->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
            Picture1Click();
            return true;
        }
        return false;
    }
    if ((watched == picture2_ || watched == label5_ || watched == text3_->viewport()) &&
        type == QEvent::MouseButtonDblClick) {
        acceptPrompt();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The QPointer turns null once the window deletes itself on close, so the next call builds a fresh
// window.
void showEditor() {
    static QPointer<VRK54A> window;
    if (!window) {
        window = new VRK54A(std::make_unique<platform::QtSerialControl>());
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
}

} // namespace hvn54
