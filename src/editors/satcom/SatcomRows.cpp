#include "editors/satcom/SatcomRows.h"

#include "editors/satcom/SatcomRecord.h"
#include "editors/satcom/SatcomText.h"
#include "platform/textbox/FilteredPlainTextEdit.h"
#include "platform/textbox/TextBox.h"
#include "platform/textbox/WindowKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace satcom {

namespace {

// After every build the first row is selected, so that the message editor
// always has a row to write into; selecting it shows nothing.
void selectFirstRow(QTreeWidget* view) {
    const QSignalBlocker blocker(view);
    view->setCurrentItem(view->topLevelItem(0));
    view->viewport()->update();
}

} // namespace

// The in-place edit of a list's main column; the rows may refuse the new
// text, and the row then keeps its old one.  It starts from the row as the
// list shows it, its control bytes as their pictures.  The edit takes of what the user
// puts in (keys, pastes, middle clicks, drops, an input method) only what a
// row takes, where it goes in, and what the row held stays as it was around
// it: a file's control bytes stay until the user takes them out, and the
// edit's own copies go back whole.
class ListEditDelegate : public QStyledItemDelegate {
public:
    ListEditDelegate(SatcomRows& rows, ListKind kind, QObject* parent)
        : QStyledItemDelegate(parent), rows_(&rows), kind_(kind) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (rows_->editingLocked_() || index.column() != SatcomWidgets::kMainColumn) return nullptr;
        auto* edit = new platform::TextBox(parent);
        edit->setFrame(edit->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, edit));
        edit->setCharacters(isRowCharacter);
        edit->setAcceptDrops(true);
        return edit;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            rows_->finishRowEdit(kind_, index.row() + 1, textFromShown(edit->text()));
    }

private:
    SatcomRows* rows_;
    ListKind kind_;
};

SatcomRows::SatcomRows(const SatcomWidgets& widgets, std::function<bool()> editingLocked)
    : widgets_(widgets), editingLocked_(std::move(editingLocked)) {
    for (const ListKind kind : kFrameOrder) {
        QTreeWidget* view = widgets_.list(kind);
        view->setItemDelegate(new ListEditDelegate(*this, kind, view));
    }
    platform::leaveWindowKeysToWindow(widgets_.messageEditor);
    connect(widgets_.messageEditor, &QPlainTextEdit::textChanged, this, [this] { onMessageEdited(); });
    for (QCheckBox* box : widgets_.forwardBoxes) {
        // Only the user's click stores: showing a row must never rewrite its flags.
        connect(box, &QCheckBox::clicked, this, [this] { storeForwardFlags(); });
    }
    QTreeWidget* messages = widgets_.list(ListKind::Messages);
    QTreeWidget* addresses = widgets_.list(ListKind::Addresses);
    connect(messages, &QTreeWidget::itemClicked, this, [this] { showSelectedMessage(); });
    connect(messages, &QTreeWidget::currentItemChanged, this, [this] { showSelectedMessage(); });
    connect(addresses, &QTreeWidget::itemClicked, this, [this] { showForwardFlags(); });
    connect(addresses, &QTreeWidget::currentItemChanged, this, [this] { showForwardFlags(); });
}

// ---- the lists ------------------------------------------------------------------

void SatcomRows::showRows(ListKind kind) {
    QTreeWidget* view = widgets_.list(kind);
    const int rows = SatcomLists::rowCount(kind);
    const bool numbered = view->columnCount() > 1;
    if (view->topLevelItemCount() != rows) {
        view->clear();
        for (int p = 1; p <= rows; ++p) {
            auto* item = new QTreeWidgetItem(view);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            // Addresses are numbered from 1, the other lists from 0.
            if (numbered)
                item->setText(SatcomWidgets::kNumberColumn, QString::number(kind == ListKind::Addresses ? p : p - 1));
        }
    }
    for (int p = 1; p <= rows; ++p)
        view->topLevelItem(p - 1)->setText(SatcomWidgets::kMainColumn, shownText(lists_.rowText(kind, p)));
}

void SatcomRows::showAllRows() {
    for (const ListKind kind : kFrameOrder) showRows(kind);
    showSelectedRows();
}

void SatcomRows::replaceAll(const SatcomLists& lists) {
    lists_ = lists;
    for (const ListKind kind : kFrameOrder) {
        showRows(kind);
        selectFirstRow(widgets_.list(kind));
    }
    showSelectedRows();
}

void SatcomRows::showSelectedRows() {
    showSelectedMessage();
    showForwardFlags();
}

void SatcomRows::clearMessages() {
    lists_.clearMessages();
    showRows(ListKind::Messages);
    selectFirstRow(widgets_.list(ListKind::Messages));
}

void SatcomRows::clearAddresses() {
    lists_.clearAddresses();
    showRows(ListKind::Addresses);
    selectFirstRow(widgets_.list(ListKind::Addresses));
}

void SatcomRows::clearPhoneBook() {
    lists_.clearPhoneBook();
    showRows(ListKind::PhoneNumbers);
    selectFirstRow(widgets_.list(ListKind::PhoneNumbers));
    showRows(ListKind::Descriptions);
    selectFirstRow(widgets_.list(ListKind::Descriptions));
}

void SatcomRows::clearAll() {
    clearMessages();
    clearAddresses();
    clearPhoneBook();
    showSelectedRows();
}

int SatcomRows::selectedRow(ListKind kind) const {
    const QTreeWidget* view = widgets_.list(kind);
    QTreeWidgetItem* item = view->currentItem();
    return item ? view->indexOfTopLevelItem(item) + 1 : 0;
}

// The edit's text is what the row held and what the user put in through the
// row's rule: it goes in as it stands, or not at all.  The bytes no key types
// (control bytes, the frame's start) came with the row from a file or the
// unit: they stay where they are, and the row's check judges the rest, what
// the user can have put in.  A text left as it was is no edit to judge.
bool SatcomRows::finishRowEdit(ListKind kind, int position, const QString& text) {
    if (kind == ListKind::Messages) return false;
    const bool unchanged = text == lists_.rowText(kind, position);
    const QString refusal = unchanged ? QString() : rowEditRefusal(kind, typeableRowText(text));
    if (refusal.isEmpty())
        lists_.setRowText(kind, position, text);
    else if (onEditRefused)
        onEditRefused(refusal);
    showRows(kind);
    return refusal.isEmpty();
}

// ---- the lower panel ------------------------------------------------------------

void SatcomRows::listFocused(ListKind kind) {
    const bool messages = kind == ListKind::Messages;
    widgets_.messageEditor->setVisible(messages);
    widgets_.messageLength->setVisible(messages);
    if (kind == ListKind::Addresses)
        showForwardingOptions();
    else
        hideForwardingOptions();
}

void SatcomRows::showForwardingOptions() {
    for (int i = 0; i < SatcomWidgets::kForwardBoxes; ++i) {
        widgets_.forwardBoxes[i]->setVisible(true);
        widgets_.forwardLabels[i]->setVisible(true);
    }
}

void SatcomRows::hideForwardingOptions() {
    for (int i = 0; i < SatcomWidgets::kForwardBoxes; ++i) {
        widgets_.forwardBoxes[i]->setVisible(false);
        widgets_.forwardLabels[i]->setVisible(false);
    }
}

// ---- the message editor ---------------------------------------------------------

void SatcomRows::showSelectedMessage() {
    const int row = selectedRow(ListKind::Messages);
    if (row == 0) return;
    setEditorText(lists_.messages[row - 1].fullText);
}

void SatcomRows::clearMessage() {
    setEditorText(QString());
    showMessageLength();
    storeEditedMessage();
}

void SatcomRows::setMessageReadOnly(bool readOnly) { widgets_.messageEditor->setReadOnly(readOnly); }

// Shows a row's message as it stands; storing it back would change nothing
// but the characters the editor cannot show, so nothing is stored.
void SatcomRows::setEditorText(const QString& text) {
    if (text == editorText_) return; // an unchanged text runs no Change
    editorText_ = text;
    {
        const QSignalBlocker blocker(widgets_.messageEditor);
        widgets_.messageEditor->setPlainText(messageShown(text));
    }
    showMessageLength();
}

// The editor took of the user's text only what a message takes (the rule
// runs where the text goes in), and what it already held stays as it was:
// reading its text back is all an edit needs.  Setting the text here would
// replace the document under Qt's insertion that raised the signal.
void SatcomRows::onMessageEdited() {
    if (widgets_.messageEditor->signalsBlocked()) return;
    editorText_ = messageFromShown(widgets_.messageEditor->text());
    showMessageLength();
    storeEditedMessage();
}

void SatcomRows::showMessageLength() {
    platform::FilteredPlainTextEdit* editor = widgets_.messageEditor;
    widgets_.messageLength->setText(QString::number(messageLength(editorText_)));
    const QColor colour = messageTooLong(editorText_) ? QColor(255, 0, 0) : QColor(Qt::black);
    if (editor->palette().color(QPalette::Text) == colour) return;
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, colour);
    editor->setPalette(palette);
}

void SatcomRows::storeEditedMessage() {
    const int row = selectedRow(ListKind::Messages);
    if (row == 0) return;
    lists_.storeMessage(row, editorText_);
    widgets_.list(ListKind::Messages)
        ->topLevelItem(row - 1)
        ->setText(SatcomWidgets::kMainColumn, shownText(lists_.messages[row - 1].rowText));
}

// ---- the forwarding boxes -------------------------------------------------------

void SatcomRows::storeForwardFlags() {
    const int row = selectedRow(ListKind::Addresses);
    if (row == 0) return;
    const auto& boxes = widgets_.forwardBoxes;
    lists_.setForwardFlags(
        row, forwardFlagsFromBoxes({boxes[0]->isChecked(), boxes[1]->isChecked(), boxes[2]->isChecked()}));
}

void SatcomRows::showForwardFlags() {
    const int row = selectedRow(ListKind::Addresses);
    if (row == 0) return;
    const ForwardBoxes flags = boxesFromForwardFlags(lists_.forwardFlags(row));
    widgets_.forwardBoxes[0]->setChecked(flags.toAddress);
    widgets_.forwardBoxes[1]->setChecked(flags.toRelay);
    widgets_.forwardBoxes[2]->setChecked(flags.toRelayMail);
}

} // namespace satcom
