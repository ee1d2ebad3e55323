#include "platform/textbox/FilteredPlainTextEdit.h"

#include "platform/ControlCodes.h"
#include "platform/textbox/DropActions.h"
#include "platform/textbox/WindowKeys.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <utility>

namespace platform {

namespace {

QString withLineFeeds(QString text) {
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return text;
}

// Whether a key's text holds what a box would type (a tab, a character that
// is no control code), rather than the code of a command such as Escape.
bool holdsTypedText(const QString& text) {
    for (QChar c : text)
        if (c == QLatin1Char('\t') || !isControlCode(c.unicode())) return true;
    return false;
}

} // namespace

QString plainTextEditText(const QPlainTextEdit& edit) { return withLineFeeds(edit.document()->toRawText()); }

FilteredPlainTextEdit::FilteredPlainTextEdit(InsertRule rule, QWidget* parent)
    : QPlainTextEdit(parent), rule_(std::move(rule)) {}

// Whether a key types is the rule every box keeps (typesItsText), and what
// it types is what the box's rule leaves of its text: Qt's box only ever sees
// that text, so the key's command (a line break, a selection, Undo) stands
// and nothing past the rules goes in, however Qt itself would judge the
// modifiers (it types a keypad key held with Ctrl).
void FilteredPlainTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const QString typed = typesItsText(event) ? text : QString();
    const QString kept = typed.isEmpty() || isReadOnly() ? typed : rule_(typed);
    if (kept == text) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), kept, event->isAutoRepeat(), event->count(),
                       event->device());
    filtered.setAccepted(event->isAccepted());
    QPlainTextEdit::keyPressEvent(&filtered);
    // Text the rule refused types nothing, and goes no further (a Tab would
    // move the focus on); the code of a command no one used (Escape) goes on
    // to the window.
    event->setAccepted(filtered.isAccepted() || holdsTypedText(text));
}

void FilteredPlainTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = rule_(event->commitString());
    if (commit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

// A drag of the box's own selection moves it inside the box, as Qt's box
// does: the text stays in the box either way.
bool FilteredPlainTextEdit::draggedFromItself(const QDropEvent* event) const { return event->source() == viewport(); }

void FilteredPlainTextEdit::dragEnterEvent(QDragEnterEvent* event) {
    QPlainTextEdit::dragEnterEvent(event);
    if (!draggedFromItself(event)) answerDrag(event, !isReadOnly() && !textToInsert(event->mimeData()).isEmpty());
}

void FilteredPlainTextEdit::dragMoveEvent(QDragMoveEvent* event) {
    QPlainTextEdit::dragMoveEvent(event);
    if (!draggedFromItself(event)) answerDrag(event, !isReadOnly() && !textToInsert(event->mimeData()).isEmpty());
}

void FilteredPlainTextEdit::dropEvent(QDropEvent* event) {
    if (draggedFromItself(event)) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    if (!dropMayCopy(event)) {
        reportDrop(event, false);
        return;
    }
    inserted_ = false;
    QPlainTextEdit::dropEvent(event);
    reportDrop(event, inserted_);
}

QString FilteredPlainTextEdit::textToInsert(const QMimeData* source) const {
    if (!source || !source->hasText()) return QString();
    return ownCopies_.marks(source) ? source->text() : rule_(source->text());
}

void FilteredPlainTextEdit::insertFromMimeData(const QMimeData* source) {
    // Only the text goes in, never a source's rich or marked-up form.
    const QString text = textToInsert(source);
    if (text.isEmpty()) return; // nothing of it can go in: the text stays as it is
    QMimeData kept;
    kept.setText(text);
    QPlainTextEdit::insertFromMimeData(&kept);
    inserted_ = true;
}

QMimeData* FilteredPlainTextEdit::createMimeDataFromSelection() const {
    return ownCopies_.copyOf(withLineFeeds(textCursor().selection().toRawText()));
}

} // namespace platform
