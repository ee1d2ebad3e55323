// TextBox: text from outside (pastes, drops, middle clicks).
#include "platform/textbox/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace platform {

void TextBox::setFilterInsertedText(bool on) {
    filterInsertedText_ = nullptr;
    if (on) filterInsertedText_ = [] { return true; };
}

void TextBox::insertFromOutside(const QString& text) {
    if (isReadOnly()) return;
    QPointer<TextBox> self(this);
    if (onPaste) {
        onPaste();
        if (!self) return;
    }
    if (filterInsertedText()) {
        for (QChar c : text) {
            feedCharacter(c);
            if (!self) return;
        }
        return;
    }
    if (!insertForm_.pattern().isEmpty()) {
        insertWhole(text);
        return;
    }
    QString kept;
    for (QChar c : text)
        if (isSingleByte(c)) kept += c;
    if (maxLength_ > 0) {
        const int room = maxLength_ - (int(this->text().size()) - selLength());
        kept.truncate(qMax(0, room));
    }
    if (!kept.isEmpty() || hasSelectedText()) insert(kept);
}

void TextBox::setInsertForm(const QString& pattern) {
    insertForm_ = QRegularExpression(pattern.isEmpty() ? QString() : QRegularExpression::anchoredPattern(pattern));
}

void TextBox::insertWhole(const QString& text) {
    // What a line copied from a terminal or a table carries at its ends.
    auto isEdge = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isEdge(text[first])) ++first;
    while (last > first && isEdge(text[last - 1])) --last;
    const QString kept = text.mid(first, last - first);
    if (kept.isEmpty() || !roomFor(int(kept.size()))) return;
    const int at = selStart();
    const QString after = this->text().left(at) + kept + this->text().mid(at + selLength());
    if (!insertForm_.match(after).hasMatch()) return;
    insert(kept);
}

void TextBox::pasteText() {
    if (const QClipboard* clipboard = QGuiApplication::clipboard()) insertFromOutside(clipboard->text());
}

} // namespace platform
