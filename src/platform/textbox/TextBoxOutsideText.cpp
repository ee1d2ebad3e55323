// TextBox: text from outside (pastes, drops, middle clicks), the box's own
// copies, and the answers to a drag.
#include "platform/Services.h"
#include "platform/textbox/DropActions.h"
#include "platform/textbox/TextBox.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace platform {
namespace {

// The text without what a line copied from a terminal or a table carries at
// its ends.
QString withoutEdgeBlanks(const QString& text) {
    // Only space, tab, CR and LF count as edge blanks, so a no-break space stays; "\t 42\r\n"
    // gives "42", and an all-blank text gives an empty string once first reaches last.
    auto isEdge = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isEdge(text[first])) ++first;
    while (last > first && isEdge(text[last - 1])) --last;
    return text.mid(first, last - first);
}

} // namespace

void TextBox::setFilterInsertedText(bool on) {
    filterInsertedText_ = nullptr;
    if (on) filterInsertedText_ = [] { return true; };
    ownCopies_.renew();
}

void TextBox::setFilterInsertedTextWhen(std::function<bool()> when) {
    filterInsertedText_ = std::move(when);
    ownCopies_.renew();
}

void TextBox::setCharacters(std::function<bool(QChar)> holds) {
    characters_ = std::move(holds);
    ownCopies_.renew();
}

void TextBox::setInsertForm(const QString& pattern) {
    // anchoredPattern makes the form match the whole resulting text rather than a part of it; an
    // empty pattern leaves insertForm_ patternless, which takesWhole and insertPasted read as no
    // form at all.
    insertForm_ = QRegularExpression(pattern.isEmpty() ? QString() : QRegularExpression::anchoredPattern(pattern));
    ownCopies_.renew();
}

// Judges the text as it would stand after `replaced` characters at `at` give way to `inserted`:
// with maxLength_ 5 and text "abc", replacing 1 with "xyz" gives 3 - 1 + 3 = 5 and passes, while
// "wxyz" gives 6 and is refused; an empty insert is always refused.
bool TextBox::takesWhole(const QString& inserted, int at, int replaced) const {
    if (inserted.isEmpty()) return false;
    const QString shown = text();
    if (maxLength_ > 0 && int(shown.size()) - replaced + int(inserted.size()) > maxLength_) return false;
    return insertForm_.pattern().isEmpty() ||
           insertForm_.match(shown.left(at) + inserted + shown.mid(at + replaced)).hasMatch();
}

void TextBox::insertFromOutside(const QString& text) { insertPasted(text, false); }

void TextBox::insertMimeData(const QMimeData* data) {
    if (data) insertPasted(data->text(), ownCopies_.marks(data));
}

void TextBox::insertPasted(const QString& text, bool ownCopy) {
    if (isReadOnly()) return;
    // onPaste and feedCharacter may run code that deletes the box; the QPointer then turns null
    // and the method stops before it touches a member.
    QPointer<TextBox> self(this);
    if (onPaste) {
        onPaste();
        if (!self) return;
    }
    const bool hasForm = !insertForm_.pattern().isEmpty();
    // An own copy goes in exactly as copied; outside text is trimmed of edge blanks before the
    // form judges it, and either goes in whole or not at all.
    if (ownCopy || (hasForm && !filterInsertedText())) {
        const QString whole = ownCopy ? text : withoutEdgeBlanks(text);
        if (takesWhole(whole, selStart(), selLength()))
            insert(whole);
        else if (hasForm && !text.isEmpty())
            services().sound->beep(); // refused whole, as a key the box refuses
        return;
    }
    // Each character goes through feedCharacter, so the box's own key filter judges a paste as if
    // it were typed.
    if (filterInsertedText()) {
        for (QChar c : text) {
            feedCharacter(c);
            if (!self) return;
        }
        return;
    }
    QString kept;
    for (QChar c : text)
        if (holds(c)) kept += c;
    if (maxLength_ > 0) {
        // The selection counts as freed room: with maxLength_ 10, text length 8 and 3 selected,
        // room is 10 - (8 - 3) = 5; a negative room truncates to nothing.
        const int room = maxLength_ - (int(this->text().size()) - selLength());
        kept.truncate(qMax(0, room));
    }
    // With no characters kept, a selection is still replaced by nothing, so the paste deletes it.
    if (!kept.isEmpty() || hasSelectedText()) insert(kept);
}

void TextBox::pasteText() {
    if (const QClipboard* clipboard = QGuiApplication::clipboard()) insertMimeData(clipboard->mimeData());
}

void TextBox::copyOwn() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only Normal echo mode copies, so a password box's text never reaches the clipboard.
    if (!clipboard || !hasSelectedText() || echoMode() != Normal) return;
    // Data made by ownCopies_.copyOf is what marks() later recognises, so a paste of it counts as
    // an own copy.
    clipboard->setMimeData(ownCopies_.copyOf(selectedText()));
}

void TextBox::cutOwn() {
    if (isReadOnly() || !hasSelectedText()) return;
    // The copy is made before del() removes the selected text it reads.
    copyOwn();
    del();
}

void TextBox::markOwnSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection() || !clipboard->ownsSelection() || !hasSelectedText()) return;
    const QMimeData* selection = clipboard->mimeData(QClipboard::Selection);
    // Only the box's own selection, not yet marked and still equal to its selected text, is
    // swapped for a marked copy, so a middle-click paste of it counts as an own copy.
    if (!selection || ownCopies_.marks(selection) || selection->text() != selectedText()) return;
    clipboard->setMimeData(ownCopies_.copyOf(selectedText()), QClipboard::Selection);
}

// What a drop there would put in, as far as the box can tell before it
// goes in: a box whose KeyPress filter judges pasted text learns it only
// character by character, as the text goes in.
bool TextBox::dropWouldInsert(const QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (isReadOnly() || !data || !data->hasText()) return false;
    const QString text = data->text();
    const int at = cursorPositionAt(event->position().toPoint());
    if (ownCopies_.marks(data)) return takesWhole(text, at, 0);
    // A filtering box answers yes, since only feedCharacter can judge the text as it goes in.
    if (filterInsertedText()) return true;
    if (!insertForm_.pattern().isEmpty()) return takesWhole(withoutEdgeBlanks(text), at, 0);
    // The first character holds() keeps decides, judged alone at the drop point; a text with none
    // kept is refused.
    for (QChar c : text)
        if (holds(c)) return takesWhole(QString(c), at, 0);
    return false;
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
    QLineEdit::dragEnterEvent(event);
    // The base class answers first; answerDrag is told whether both it and the box would take the
    // drop.
    answerDrag(event, event->isAccepted() && dropWouldInsert(event));
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
    QLineEdit::dragMoveEvent(event);
    answerDrag(event, event->isAccepted() && dropWouldInsert(event));
}

} // namespace platform
