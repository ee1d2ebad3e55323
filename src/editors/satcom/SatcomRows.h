#pragma once
// The editing state of the satcom editor: the four lists' rows and their
// views, the in-place edit of a row with its checks, the message editor of
// the chosen message with its counter, the forwarding boxes of the chosen
// address, and which of these the lower panel shows for the list in focus.

#include "editors/satcom/SatcomLists.h"
#include "editors/satcom/SatcomWidgets.h"

#include <QObject>
#include <QString>

#include <functional>

namespace satcom {

class SatcomRows : public QObject {
public:
    // `editingLocked` tells whether the rows take no edits now (a transfer runs).
    SatcomRows(const SatcomWidgets& widgets, std::function<bool()> editingLocked);

    // Says why an in-place edit of a row was refused (the row keeps its text).
    std::function<void(const QString& why)> onEditRefused;

    const SatcomLists& data() const { return lists_; }
    // The rows themselves, for the file and transfer commands, which show
    // them anew through showAllRows() once they are read.
    SatcomLists& lists() { return lists_; }
    // What the message editor holds, line breaks as CR LF.
    const QString& editorText() const { return editorText_; }

    // Empties the four lists and selects their first rows (Clear Data).
    void clearAll();
    // Shows every row anew, and the message editor and the forwarding boxes
    // the selected rows as they now are (after an open); stores nothing.
    void showAllRows();
    // The rows of a completed upload in place of all four lists, shown as
    // after Clear Data.
    void replaceAll(const SatcomLists& lists);
    // The list that took the focus decides what the lower panel shows.
    void listFocused(ListKind kind);
    void hideForwardingOptions();
    // Empties the message editor (and so the chosen message).
    void clearMessage();
    // While a transfer runs the message editor takes no typing.
    void setMessageReadOnly(bool readOnly);

private:
    friend class ListEditDelegate;

    void clearMessages();
    void clearAddresses();
    void clearPhoneBook();
    void showRows(ListKind kind);
    // Row position (1..n) of the list's selected row; 0 when none.
    int selectedRow(ListKind kind) const;
    // False refuses the text: the row keeps its old one.
    bool finishRowEdit(ListKind kind, int position, const QString& text);

    void showForwardingOptions();
    // The message editor and the boxes show the selected rows as they are.
    void showSelectedRows();
    void showSelectedMessage();
    void setEditorText(const QString& text);
    void onMessageEdited();
    void showMessageLength();
    void storeEditedMessage();
    void storeForwardFlags();
    void showForwardFlags();

    const SatcomWidgets& widgets_;
    std::function<bool()> editingLocked_;
    SatcomLists lists_;
    QString editorText_;
};

} // namespace satcom
