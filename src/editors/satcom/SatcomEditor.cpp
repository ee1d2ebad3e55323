#include "editors/satcom/SatcomEditor.h"

#include "editors/satcom/SatcomFile.h"
#include "editors/satcom/SatcomRecord.h"
#include "editors/satcom/SatcomText.h"
#include "platform/LabelTitles.h"
#include "platform/Services.h"
#include "platform/serial/QtSerialControl.h"
#include "shell/ScreenMetrics.h"
#include "shell/WindowDrag.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QToolBar>
#include <QTreeWidget>

namespace satcom {

namespace {

using shell::twipsRect;

constexpr int kClientWidth = 8640;
constexpr int kClientHeight = 6870;
constexpr int kPlaceRight = 40;
constexpr int kPlaceBelow = 400;
constexpr int kToolbarImagePx = 24;

const QString kCaption = QStringLiteral("Chanmira / WORV-3844");
const QString kFilter = QStringLiteral("SAT-944 files (*.944)|*.944|All files (*.*)|*.*");

QFont makeFont(const char* family, double points, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The small labels: "Small Fonts" in the window-frame colour, transparent.
QLabel* smallLabel(const QString& text, QWidget* parent, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setFont(makeFont("Small Fonts", 6.75, false));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
    label->setGeometry(place);
    return label;
}

struct ListDesign {
    const char* name;
    QRect place;  // twips
    const char* mainText;
    double mainFraction;
    const char* numberText;  // nullptr: no number column
    double numberFraction;
    bool editable;
};

constexpr int kMainColumn = 0;    // key "c2"
constexpr int kNumberColumn = 1;  // key "c1", shown left of the main column

QIcon toolbarImage(const QString& key, const QStyle* style) {
    if (key == u"open") return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (key == u"save") return style->standardIcon(QStyle::SP_DialogSaveButton);
    if (key == u"up") return style->standardIcon(QStyle::SP_ArrowUp);
    if (key == u"down") return style->standardIcon(QStyle::SP_ArrowDown);
    if (key == u"new") return style->standardIcon(QStyle::SP_FileIcon);
    QPixmap blank(kToolbarImagePx, kToolbarImagePx);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The message editor shows line breaks as its own; the row keeps CR LF.
QString editorDisplay(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace

// The in-place edit of a list's main column; the window's AfterLabelEdit may
// refuse the new text, and the row then keeps its old one.
class ListEditDelegate : public QStyledItemDelegate {
public:
    ListEditDelegate(frmSatcom* window, ListKind kind)
        : QStyledItemDelegate(window), window_(window), kind_(kind) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (window_->busy_ || index.column() != kMainColumn) return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            window_->AfterLabelEdit(kind_, index.row() + 1, line->text());
    }

private:
    frmSatcom* window_;
    ListKind kind_;
};

void showSatcomEditor(int port, const QPoint& worvTopLeft) {
    frmSatcom window(std::make_unique<platform::QtSerialControl>());
    window.mGport = port;
    window.anchor = worvTopLeft;
    window.exec();
}

frmSatcom::frmSatcom(std::unique_ptr<platform::SerialControl> comm)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      comm_(std::move(comm)) {
    setObjectName(QStringLiteral("frmSatcom"));
    setWindowTitle(kCaption);
    setFixedSize(shell::twipsToPixelsX(kClientWidth), shell::twipsToPixelsY(kClientHeight));
    timer1_.onTimer = [this] {
        lblWARNING_->clear();
        timer1_.setEnabled(false);
    };
    buildWindow();
}

frmSatcom::~frmSatcom() = default;

void frmSatcom::buildWindow() {
    lblSPass_ = new QLabel(QStringLiteral("SATCOM SBD MESSAGING & PHONE DATA"), this);
    lblSPass_->setObjectName(QStringLiteral("lblSPass"));
    lblSPass_->setFont(makeFont("Arial", 11.25, true));
    lblSPass_->setGeometry(twipsRect(0, 0, 6045, 315));

    lblWARNING_ = new QLabel(this);
    lblWARNING_->setObjectName(QStringLiteral("lblWARNING"));
    lblWARNING_->setFont(makeFont("Arial", 11.25, true));
    QPalette orange = lblWARNING_->palette();
    orange.setColor(QPalette::WindowText, QColor(255, 128, 0));
    lblWARNING_->setPalette(orange);
    lblWARNING_->setGeometry(twipsRect(4920, 30, 3675, 285));

    toolbar1_ = new QToolBar(this);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setFloatable(false);
    toolbar1_->setIconSize(QSize(kToolbarImagePx, kToolbarImagePx));
    toolbar1_->setGeometry(twipsRect(0, 300, 8625, 570));

    // The labels over the lists end where their lists begin (45 twips higher
    // than their first design), so that no list border covers their text.
    smallLabel(QStringLiteral("EMAIL MESSAGE (max 63 characters)"), this, twipsRect(240, 885, 3405, 195))
        ->setObjectName(QStringLiteral("Label3"));
    smallLabel(QStringLiteral("EMAIL ADDRESS (max 31 characters)"), this, twipsRect(210, 4305, 3405, 195))
        ->setObjectName(QStringLiteral("Label1"));
    QLabel* label2 =
        smallLabel(QStringLiteral("PHONE NUMBER (max 20)") + QString(33, u' ') + QStringLiteral("DESCRIPTION (max 11)"),
                   this, twipsRect(4170, 4305, kClientWidth - 4170, 195));
    label2->setObjectName(QStringLiteral("Label2"));

    const ListDesign designs[] = {
        {"listMSG", QRect(210, 1080, 8235, 2310), "Message", 0.95, "MSG NO.", 0.05, false},
        {"listADDR", QRect(180, 4500, 3825, 1170), "Message", 0.91, "MSG NO.", 0.09, true},
        {"listPHnumber", QRect(4110, 4500, 2745, 2295), "phonenum", 0.88, "PH NO.", 0.12, true},
        {"listPHname", QRect(6840, 4500, 1605, 2295), "phonenum", 1.0, nullptr, 0.0, true},
    };
    const ListKind kinds[] = {ListKind::Messages, ListKind::Addresses, ListKind::PhoneNumbers,
                              ListKind::Descriptions};
    QTreeWidget** lists[] = {&listMSG_, &listADDR_, &listPHnumber_, &listPHname_};
    for (int i = 0; i < 4; ++i) {
        const ListDesign& d = designs[i];
        auto* list = new QTreeWidget(this);
        *lists[i] = list;
        list->setObjectName(QString::fromLatin1(d.name));
        list->setGeometry(twipsRect(d.place.x(), d.place.y(), d.place.width(), d.place.height()));
        list->setFont(makeFont("Courier New", 8.25, true));
        QPalette colours = list->palette();
        colours.setColor(QPalette::Base, QColor(228, 228, 228));
        colours.setColor(QPalette::Text, Qt::black);
        list->setPalette(colours);
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setHeaderHidden(true);  // the labels above name the columns
        // The columns share the list's whole width; a scroll bar for the frame's
        // pixels would only hide the last row.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        const int width = list->width();
        QStringList texts{QString::fromLatin1(d.mainText)};
        if (d.numberText) texts << QString::fromLatin1(d.numberText);
        list->setColumnCount(static_cast<int>(texts.size()));
        list->setHeaderLabels(texts);
        list->header()->setStretchLastSection(false);
        list->setColumnWidth(kMainColumn, static_cast<int>(d.mainFraction * width));
        if (d.numberText) {
            list->setColumnWidth(kNumberColumn, static_cast<int>(d.numberFraction * width));
            list->header()->moveSection(kNumberColumn, 0);
        }
        list->setEditTriggers(d.editable ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
        list->setItemDelegate(new ListEditDelegate(this, kinds[i]));
        list->installEventFilter(this);
    }
    // The message list is first in the tab order.
    setTabOrder(listMSG_, listADDR_);

    // Label2's two titles stand over the two phone lists, each as far in from
    // its list's left edge as the label is from listPHnumber's, in any font.
    platform::placeLabelTitles(label2, [label2, this] {
        const int indent = label2->x() - listPHnumber_->x();
        const int second = listPHname_->x() + indent - label2->x();
        return QList<platform::TitlePlace>{{QRect(0, 0, second, label2->height())},
                                           {QRect(second, 0, label2->width() - second, label2->height())}};
    });

    txtMSG_ = new QPlainTextEdit(this);
    txtMSG_->setObjectName(QStringLiteral("txtMSG"));
    txtMSG_->setGeometry(twipsRect(210, 3420, 7635, 585));
    txtMSG_->setFont(makeFont("Courier New", 9, true));
    QPalette grey = txtMSG_->palette();
    grey.setColor(QPalette::Base, QColor(224, 224, 224));
    grey.setColor(QPalette::Text, Qt::black);
    txtMSG_->setPalette(grey);
    txtMSG_->setVisible(false);
    txtMSG_->viewport()->installEventFilter(this);
    connect(txtMSG_, &QPlainTextEdit::textChanged, this, [this] { txtMSGChange(); });

    lblMSG_ = new QLabel(this);
    lblMSG_->setObjectName(QStringLiteral("lblMSG"));
    lblMSG_->setFont(makeFont("Arial", 11.25, true));
    QPalette white = lblMSG_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblMSG_->setPalette(white);
    lblMSG_->setGeometry(twipsRect(7920, 3450, 495, 495));
    lblMSG_->setVisible(false);

    const char* boxTexts[] = {"FORWARD to  EMAIL ADDR", "SKY RELAY", "FORWARD to  SKY RELAY EMAIL "};
    for (int i = 0; i < 3; ++i) {
        chkADDR_[i] = new QCheckBox(this);
        chkADDR_[i]->setObjectName(QStringLiteral("chkADDR%1").arg(i + 1));
        chkADDR_[i]->setGeometry(twipsRect(270, 6060 + 210 * i, 225, 225));
        lblADDR_[i] = smallLabel(QString::fromLatin1(boxTexts[i]), this, twipsRect(510, 6090 + 210 * i, 3405, 195));
        lblADDR_[i]->setObjectName(QStringLiteral("lblADDR%1").arg(i + 1));
        // Only the user's click stores: showing a row must never rewrite its flags.
        connect(chkADDR_[i], &QCheckBox::clicked, this, [this] { StoreForwardingFlags(); });
    }
    chkADDR_[0]->setChecked(true);
    chkADDR_[0]->setEnabled(false);

    connect(listMSG_, &QTreeWidget::itemClicked, this, [this] { ShowSelectedMessage(); });
    connect(listMSG_, &QTreeWidget::currentItemChanged, this, [this] { ShowSelectedMessage(); });
    connect(listADDR_, &QTreeWidget::itemClicked, this, [this] { ShowForwardingFlags(); });
    connect(listADDR_, &QTreeWidget::currentItemChanged, this, [this] { ShowForwardingFlags(); });

    // The title label and the window's body drag the window.
    new shell::MovingWindow(this, {lblSPass_});

    // While a transfer runs, the controls take no input.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void frmSatcom::BuildToolbar() {
    struct Button {
        const char* key;
        const char* tip;
    };
    const Button buttons[] = {{"blank1", nullptr},          {"open", "Open File"},
                              {"save", "Save File"},        {"blank2", nullptr},
                              {"up", "Upload from Radio"},  {"down", "Download to Radio"},
                              {"blank3", nullptr},          {"new", "Clear Data"}};
    for (const Button& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        const QString image = key.startsWith(u"blank") ? QStringLiteral("blank") : key;
        QAction* action = toolbar1_->addAction(toolbarImage(image, style()), QString());
        action->setObjectName(key);
        action->setData(key);
        if (b.tip) {
            action->setToolTip(QString::fromLatin1(b.tip));
            action->setStatusTip(QString::fromLatin1(b.tip));
        } else {
            action->setEnabled(false);
        }
        connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
        buttons_ << action;
    }
    for (QWidget* child : toolbar1_->findChildren<QWidget*>()) child->installEventFilter(this);
}

QAction* frmSatcom::toolbarButton(const QString& key) const {
    for (QAction* action : buttons_)
        if (action->data().toString() == key) return action;
    return nullptr;
}

QTreeWidget* frmSatcom::list(ListKind kind) const {
    switch (kind) {
    case ListKind::Messages: return listMSG_;
    case ListKind::Addresses: return listADDR_;
    case ListKind::PhoneNumbers: return listPHnumber_;
    case ListKind::Descriptions: return listPHname_;
    }
    return nullptr;
}

QCheckBox* frmSatcom::chkADDR(int box) const { return box >= 1 && box <= 3 ? chkADDR_[box - 1] : nullptr; }
QLabel* frmSatcom::lblADDR(int box) const { return box >= 1 && box <= 3 ? lblADDR_[box - 1] : nullptr; }

void frmSatcom::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        formLoad();
    }
}

void frmSatcom::formLoad() {
    if (anchor) {
        move(*anchor + QPoint(qRound(kPlaceRight / shell::TwipsPerPixelX()),
                              qRound(kPlaceBelow / shell::TwipsPerPixelY())));
    }
    lblWARNING_->clear();
    lblMSG_->clear();
    HideForwardingOptions();
    BuildToolbar();
    InitMessageList();
    InitAddressList();
    InitPhoneLists();
    Close_COM(*comm_, mGport);
    listMSG_->setFocus();
    listGotFocus(ListKind::Messages);
}

// ---- the lists ------------------------------------------------------------------

void frmSatcom::showRows(ListKind kind) {
    QTreeWidget* view = list(kind);
    const int rows = SatcomLists::rowCount(kind);
    const bool numbered = view->columnCount() > 1;
    if (view->topLevelItemCount() != rows) {
        view->clear();
        for (int p = 1; p <= rows; ++p) {
            auto* item = new QTreeWidgetItem(view);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            // Addresses are numbered from 1, the other lists from 0.
            if (numbered) item->setText(kNumberColumn, QString::number(kind == ListKind::Addresses ? p : p - 1));
        }
    }
    for (int p = 1; p <= rows; ++p) view->topLevelItem(p - 1)->setText(kMainColumn, lists_.rowText(kind, p));
}

void frmSatcom::showAllRows() {
    for (const ListKind kind : kFrameOrder) showRows(kind);
}

namespace {
// After every build the first row is selected, so that the message editor
// always has a row to write into; selecting it shows nothing.
void selectFirstRow(QTreeWidget* view) {
    const QSignalBlocker blocker(view);
    view->setCurrentItem(view->topLevelItem(0));
    view->viewport()->update();
}
} // namespace

void frmSatcom::InitMessageList() {
    lists_.clearMessages();
    showRows(ListKind::Messages);
    selectFirstRow(listMSG_);
}

void frmSatcom::InitAddressList() {
    lists_.clearAddresses();
    showRows(ListKind::Addresses);
    selectFirstRow(listADDR_);
}

void frmSatcom::InitPhoneLists() {
    lists_.clearPhoneBook();
    showRows(ListKind::PhoneNumbers);
    selectFirstRow(listPHnumber_);
    showRows(ListKind::Descriptions);
    selectFirstRow(listPHname_);
}

void frmSatcom::ClearData() {
    InitMessageList();
    InitAddressList();
    InitPhoneLists();
}

void frmSatcom::clearLists() { ClearData(); }

int frmSatcom::selectedRow(ListKind kind) const {
    const QTreeWidget* view = list(kind);
    QTreeWidgetItem* item = view->currentItem();
    return item ? view->indexOfTopLevelItem(item) + 1 : 0;
}

bool frmSatcom::AfterLabelEdit(ListKind kind, int position, const QString& text) {
    bool accepted = typeableOnly(text) == text;
    switch (kind) {
    case ListKind::Addresses: accepted = accepted && acceptAddress(text); break;
    case ListKind::PhoneNumbers: accepted = accepted && acceptPhoneNumber(text); break;
    case ListKind::Descriptions: accepted = accepted && acceptDescription(text); break;
    case ListKind::Messages: accepted = false; break;
    }
    if (accepted) lists_.setRowText(kind, position, text);
    showRows(kind);
    return accepted;
}

// ---- the lower panel ------------------------------------------------------------

void frmSatcom::listGotFocus(ListKind kind) {
    const bool messages = kind == ListKind::Messages;
    txtMSG_->setVisible(messages);
    lblMSG_->setVisible(messages);
    if (kind == ListKind::Addresses) ShowForwardingOptions();
    else HideForwardingOptions();
}

void frmSatcom::ShowForwardingOptions() {
    for (int i = 0; i < 3; ++i) {
        chkADDR_[i]->setVisible(true);
        lblADDR_[i]->setVisible(true);
    }
}

void frmSatcom::HideForwardingOptions() {
    for (int i = 0; i < 3; ++i) {
        chkADDR_[i]->setVisible(false);
        lblADDR_[i]->setVisible(false);
    }
}

// ---- the message editor ---------------------------------------------------------

void frmSatcom::ShowSelectedMessage() {
    const int row = selectedRow(ListKind::Messages);
    if (row == 0) return;
    setEditorText(lists_.messages[row - 1].fullText);
}

void frmSatcom::setEditorText(const QString& text) {
    if (text == editorText_) return;  // an unchanged text runs no Change
    editorText_ = text;
    {
        const QSignalBlocker blocker(txtMSG_);
        txtMSG_->setPlainText(editorDisplay(text));
    }
    txtMSGChange();
}

void frmSatcom::txtMSGChange() {
    if (txtMSG_->signalsBlocked()) return;
    const QString shown = txtMSG_->toPlainText();
    if (shown != editorDisplay(editorText_)) {
        // Typed, pasted or dropped text: characters that would break a frame
        // or have no byte are dropped where they were put.
        const QString kept = typeableOnly(shown);
        if (kept != shown) {
            QTextCursor cursor = txtMSG_->textCursor();
            const int position = cursor.position() - static_cast<int>(shown.size() - kept.size());
            const QSignalBlocker blocker(txtMSG_);
            txtMSG_->setPlainText(kept);
            cursor = txtMSG_->textCursor();
            cursor.setPosition(qBound(0, position, static_cast<int>(kept.size())));
            txtMSG_->setTextCursor(cursor);
        }
        editorText_ = kept;
        editorText_.replace(u'\n', QStringLiteral("\r\n"));
    }
    lblMSG_->setText(QString::number(messageLength(editorText_)));
    QPalette palette = txtMSG_->palette();
    palette.setColor(QPalette::Text, messageTooLong(editorText_) ? QColor(255, 0, 0) : QColor(Qt::black));
    txtMSG_->setPalette(palette);
    StoreEditedMessage();
}

void frmSatcom::StoreEditedMessage() {
    const int row = selectedRow(ListKind::Messages);
    if (row == 0) return;
    lists_.storeMessage(row, editorText_);
    listMSG_->topLevelItem(row - 1)->setText(kMainColumn, lists_.messages[row - 1].rowText);
}

// ---- the forwarding boxes -------------------------------------------------------

void frmSatcom::StoreForwardingFlags() {
    const int row = selectedRow(ListKind::Addresses);
    if (row == 0) return;
    lists_.setForwardFlags(row, forwardFlagsFromBoxes({chkADDR_[0]->isChecked(), chkADDR_[1]->isChecked(),
                                                       chkADDR_[2]->isChecked()}));
}

void frmSatcom::ShowForwardingFlags() {
    const int row = selectedRow(ListKind::Addresses);
    if (row == 0) return;
    const ForwardBoxes boxes = boxesFromForwardFlags(lists_.forwardFlags(row));
    chkADDR_[0]->setChecked(boxes.toAddress);
    chkADDR_[1]->setChecked(boxes.toRelay);
    chkADDR_[2]->setChecked(boxes.toRelayMail);
}

// ---- warnings -----------------------------------------------------------------

void frmSatcom::ShowWarning(const QString& text) {
    lblWARNING_->setText(text);
    timer1_.setEnabled(false);  // a new warning stands its full 2.5 s
    timer1_.setEnabled(true);
}

void frmSatcom::pumpEvents() {
    SatcomHost::pumpEvents();
    timer1_.poll();
}

// ---- commands -------------------------------------------------------------------

void frmSatcom::ButtonClick(const QString& key) {
    if (busy_) return;
    if (key == u"save") SaveSatcomFile();
    else if (key == u"open") OpenSatcomFile();
    else if (key == u"up") runTransfer(&UploadFromRadio);
    else if (key == u"down") runTransfer(&DownloadToRadio);
    else if (key == u"new") ClearData();
}

void frmSatcom::prepareFileDialog(const QString& title) {
    comDiag_.Filter = kFilter;
    comDiag_.FileName = presetFileName(comDiag_.FileName);
    comDiag_.DialogTitle = title;
    comDiag_.CancelError = true;
}

void frmSatcom::SaveSatcomFile() {
    prepareFileDialog(QStringLiteral("Enter filename to save data as"));
    if (!comDiag_.ShowSave()) return;
    writeSatcomFile(comDiag_.FileName, lists_);  // a failed save says nothing and keeps the old file
}

void frmSatcom::OpenSatcomFile() {
    prepareFileDialog(QStringLiteral("Enter filename to open"));
    if (!comDiag_.ShowOpen()) return;
    if (readSatcomFile(comDiag_.FileName, lists_)) showAllRows();
}

void frmSatcom::runTransfer(void (*transfer)(platform::SerialControl&, SatcomHost&, int)) {
    busy_ = true;
    txtMSG_->setReadOnly(true);
    transfer(*comm_, *this, mGport);
    txtMSG_->setReadOnly(false);
    busy_ = false;
}

// ---- events ---------------------------------------------------------------------

void frmSatcom::closeEvent(QCloseEvent* event) {
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Only the close box closes the window; Escape is no way out of it.
void frmSatcom::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

bool frmSatcom::eventFilter(QObject* watched, QEvent* event) {
    if (busy_ && isUserInput(event->type())) return true;
    if (event->type() == QEvent::FocusIn) {
        for (const ListKind kind : kFrameOrder)
            if (watched == list(kind)) listGotFocus(kind);
    }
    if (watched == txtMSG_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        setEditorText(QString());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace satcom
