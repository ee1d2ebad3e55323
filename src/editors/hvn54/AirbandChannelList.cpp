#include "editors/hvn54/AirbandChannelList.h"

#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/ChannelFile54.h"
#include "platform/textbox/TextBox.h"
#include "platform/textbox/UncheckedEdit.h"
#include "shell/ScreenMetrics.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace hvn54 {
namespace {

constexpr const char* kDefaultRowText = "118.000";
constexpr int kListWidthTwips = 3000;
constexpr int kRowHeightTwips = 255;

} // namespace

// In-place editing of a row's frequency, like renaming a file in a folder view.
// The edit box is a text box whose check is the airband check: whatever would
// take the focus from it, and every command that reads or replaces the rows,
// waits for that check (UncheckedEdit.h).  Return, Enter and Tab commit the
// text and Escape gives it up, as the list's own edit does.
class RowEditDelegate : public QStyledItemDelegate {
public:
    RowEditDelegate(AirbandChannelList& list, QObject* parent) : QStyledItemDelegate(parent), list_(&list) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        if (!list_ || list_->busy_.transferRunning()) return nullptr; // the radio is being written or read
        // An edit reopened after a refused text had its start run already,
        // before the warning went up.
        if (list_->editReopening_)
            list_->editReopening_ = false;
        else
            list_->beginRowEdit();
        auto* box = new platform::TextBox(parent);
        box->setFrame(false);
        box->setAutoFillBackground(true);
        box->setAcceptDrops(true); // as the list's own edit box did
        QPointer<AirbandChannelList> list = list_;
        box->onValidate = [list, box] { return !list || !list->refuseRowText(box->text()); };
        list_->rowEditor_ = box;
        return box;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* box = dynamic_cast<platform::TextBox*>(editor);
        if (!box || !list_ || list_->busy_.transferRunning()) return;
        // The commit judges the text itself; a refused one opens the edit again.
        platform::releaseUncheckedEdit(box);
        const QString form = list_->finishRowEdit(index.row() + 1, box->text());
        if (!form.isEmpty()) model->setData(index, form, Qt::EditRole);
    }
    // Commits the edit box's text (its check has passed) and closes it.
    void commitAndClose(QWidget* editor) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = dynamic_cast<platform::TextBox*>(object);
        if (box && event->type() == QEvent::FocusOut) {
            // A menu, the menu bar or another program's window only borrows
            // the focus: the edit stays open with its text, and a command
            // chosen there, or the next move of the focus, checks it.
            if (platform::onlyBorrowsFocus(static_cast<QFocusEvent*>(event)->reason())) return false;
        }
        if (box && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Cancel)) platform::releaseUncheckedEdit(box); // Escape gives the edit up
            // Tab and Shift+Tab end the edit and open the next row's: the
            // check comes first, and a refused text keeps the edit here.
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !box->checkEdit()) return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(shell::twipsToPixelsY(kRowHeightTwips));
        return size;
    }

private:
    // The list goes before the widgets it edits when the window closes.
    QPointer<AirbandChannelList> list_;
};

AirbandChannelList::AirbandChannelList(const AirbandWidgets& widgets, AirbandSettingsStore& settings,
                                       const AirbandBusy& busy, AirbandStatusLine& statusLine)
    : widgets_(widgets), settings_(settings), busy_(busy), statusLine_(statusLine) {
    QTreeWidget* list = widgets_.frequencyList;
    rowEditDelegate_ = new RowEditDelegate(*this, list);
    list->setItemDelegate(rowEditDelegate_);
    // The keys the edit box leaves to the list (Up, Down, the page keys)
    // move the current row, which ends the edit.
    list->installEventFilter(this);
    // One click on a row opens its edit box.
    connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { editSelectedRow(); });
    connect(widgets_.channelCountBox, &QComboBox::currentIndexChanged, this, [this](int index) { chooseCount(index); });
}

// ---------------------------------------------------------------------------
// Start-up

void AirbandChannelList::takeStoredCount() {
    singleChannel_ = settings_.values().channelCount == 1;
    widgets_.rowsCover->setVisible(singleChannel_);
    showHeading();
}

void AirbandChannelList::fillDefaultRows() {
    QTreeWidget* list = widgets_.frequencyList;
    list->clear();
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("FRQ"), QStringLiteral("Band")});
    const int width = list->viewport()->width() > 0 ? list->width() : shell::twipsToPixelsX(kListWidthTwips);
    list->setColumnWidth(0, static_cast<int>(width * 0.7));
    list->setColumnWidth(1, static_cast<int>(width * 0.29));
    for (int i = 0; i < AirbandWidgets::kRows; ++i) {
        auto* row = new QTreeWidgetItem(list, {QString::fromLatin1(kDefaultRowText), bandText(true)});
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
}

void AirbandChannelList::fillCountBox() {
    QComboBox* box = widgets_.channelCountBox;
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems({QStringLiteral("1 Channel TxRx"), QStringLiteral("6 Channels TxRx")});
        box->setCurrentIndex(-1);
    }
    box->setCurrentIndex(singleChannel_ ? 0 : 1);
}

// ---------------------------------------------------------------------------
// The count

void AirbandChannelList::chooseCount(int index) {
    if (busy_.transferRunning()) { // the count was taken when the transfer started
        const QSignalBlocker blocker(widgets_.channelCountBox);
        widgets_.channelCountBox->setCurrentIndex(singleChannel_ ? 0 : 1);
        return;
    }
    singleChannel_ = index == 0;
    widgets_.rowsCover->setVisible(singleChannel_);
    settings_.storeChannelCount(singleChannel_ ? 1 : AirbandWidgets::kRows);
    showHeading();
}

void AirbandChannelList::showHeading() {
    widgets_.heading->setText(singleChannel_ ? QStringLiteral("FREQUENCY") : QStringLiteral("FREQUENCIES"));
}

// ---------------------------------------------------------------------------
// Rows

QString AirbandChannelList::rowText(int row) const {
    const QTreeWidgetItem* item = widgets_.frequencyList->topLevelItem(row - 1);
    return item ? item->text(0) : QString();
}

QString AirbandChannelList::rowBand(int row) const {
    const QTreeWidgetItem* item = widgets_.frequencyList->topLevelItem(row - 1);
    return item ? item->text(1) : QString();
}

QStringList AirbandChannelList::rowTexts() const {
    QStringList rows;
    for (int i = 1; i <= AirbandWidgets::kRows; ++i) rows << rowText(i);
    return rows;
}

void AirbandChannelList::setRow(int row, const QString& frequency, bool wide) {
    QTreeWidgetItem* item = widgets_.frequencyList->topLevelItem(row - 1);
    if (!item) return;
    const QString form = airbandRowForm(frequency);
    item->setText(0, form.isEmpty() ? frequency : form);
    item->setText(1, bandText(wide));
}

void AirbandChannelList::selectRow(int row) {
    QTreeWidget* list = widgets_.frequencyList;
    list->setFocus();
    if (row < 1) {
        list->clearSelection();
        return;
    }
    if (QTreeWidgetItem* item = list->topLevelItem(row - 1)) list->setCurrentItem(item);
}

int AirbandChannelList::selectedRow() const {
    const QList<QTreeWidgetItem*> selected = widgets_.frequencyList->selectedItems();
    return selected.isEmpty() ? 0 : widgets_.frequencyList->indexOfTopLevelItem(selected.first()) + 1;
}

// ---------------------------------------------------------------------------
// Editing a row in place

void AirbandChannelList::editSelectedRow() {
    QTreeWidgetItem* item = widgets_.frequencyList->currentItem();
    if (!item || !item->isSelected()) return;
    widgets_.frequencyList->editItem(item, 0);
}

void AirbandChannelList::beginRowEdit() { statusLine_.showHeading(); }

namespace {

// The keys with which the list moves its current row, whatever modifiers are
// held; the edit box leaves them to the list when it has no use for them.
bool movesCurrentRow(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace

bool AirbandChannelList::eventFilter(QObject* watched, QEvent* event) {
    // A key that would move the current row away from an open edit waits for
    // the edit's check; a refused text keeps the edit, and the key goes no
    // further.
    if (watched == widgets_.frequencyList && event->type() == QEvent::KeyPress && rowEditor_ &&
        rowEditor_->isVisible() && movesCurrentRow(static_cast<QKeyEvent*>(event)) && !rowEditor_->checkEdit())
        return true;
    return QObject::eventFilter(watched, event);
}

bool AirbandChannelList::refuseRowText(const QString& text) {
    if (checkAirbandFrequency(text)) return false;
    statusLine_.showWarning(QString::fromLatin1(kWrongFrequency));
    return true;
}

void AirbandChannelList::endRowEdit() {
    if (rowEditor_ && rowEditor_->isVisible() && rowEditDelegate_) rowEditDelegate_->commitAndClose(rowEditor_);
}

QString AirbandChannelList::finishRowEdit(int row, const QString& text) {
    if (const AirbandCheck check = checkAirbandFrequency(text)) {
        if (QTreeWidgetItem* item = widgets_.frequencyList->topLevelItem(row - 1))
            item->setText(1, bandText(check.wide));
        // A corrected entry clears the warning it had raised.
        if (statusLine_.isShowing(QString::fromLatin1(kWrongFrequency))) statusLine_.showHeading();
        return airbandRowForm(text);
    }
    // Refused: the row keeps its text and the edit box opens again (once the
    // closing one is gone) with the warning showing.
    beginRowEdit();
    editReopening_ = true;
    QTimer::singleShot(0, this, [this] {
        editSelectedRow();
        editReopening_ = false;
    });
    statusLine_.showWarning(QString::fromLatin1(kWrongFrequency));
    return QString();
}

} // namespace hvn54
