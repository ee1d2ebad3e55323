#pragma once
// A box of several lines that passes every text the user puts in (typed
// keys, whatever modifiers they are held with, pastes by key or menu, middle
// clicks, drops, input-method commits) through one rule where it goes in.
// The box's text is never rewritten afterwards, so a handler of its
// textChanged may read it but never needs to set it (setting it there would
// replace the document while Qt is still inserting into it).  Keys that type
// no text (caret movement, Backspace, Delete, Enter, the clipboard keys)
// work as in any box.  The box's own copies (a copy or cut pasted back, the
// selection middle-clicked, a drag moved inside the box) go in as they were,
// since they are the box's text already (OwnCopies.h).  A drop from elsewhere
// is a Copy when the box took text from it, and refused when it took none
// (DropActions.h).

#include "platform/textbox/OwnCopies.h"

#include <QPlainTextEdit>
#include <QString>

#include <functional>

class QKeyEvent;

namespace platform {

// The text of a box of several lines as it holds it: each line break as
// "\n", every other character as it stands (unlike toPlainText, a no-break
// space stays one).
QString plainTextEditText(const QPlainTextEdit& edit);

class FilteredPlainTextEdit : public QPlainTextEdit {
public:
    // What the box takes of a text put in; a line break in what it gives
    // back goes in as "\n".
    using InsertRule = std::function<QString(const QString&)>;

    explicit FilteredPlainTextEdit(InsertRule rule, QWidget* parent = nullptr);

    QString text() const { return plainTextEditText(*this); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // The selection as it stands in the box (no-break spaces kept), marked
    // as the box's own.
    QMimeData* createMimeDataFromSelection() const override;

private:
    // What of `source` goes in: the box's own copy as it is, other text as
    // the rule leaves it.
    QString textToInsert(const QMimeData* source) const;
    bool draggedFromItself(const QDropEvent* event) const;

    InsertRule rule_;
    OwnCopyMark ownCopies_;
    bool inserted_ = false; // set where text from outside went in
};

} // namespace platform
