#include "platform/textbox/FilteredPlainTextEdit.h"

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

} // namespace

QString plainTextEditText(const QPlainTextEdit& edit) { return withLineFeeds(edit.document()->toRawText()); }

bool keyTypesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    const QChar c = text.front();
    return c == QLatin1Char('\t') || c.isPrint() || c.category() == QChar::Other_Format ||
           c.category() == QChar::Other_PrivateUse || c.isSurrogate();
}

FilteredPlainTextEdit::FilteredPlainTextEdit(InsertRule rule, QWidget* parent)
    : QPlainTextEdit(parent), rule_(std::move(rule)) {}

void FilteredPlainTextEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || !keyTypesText(*event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString kept = rule_(event->text());
    if (kept == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept(); // what the rule does not take types nothing
    if (!kept.isEmpty()) insertPlainText(kept);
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

void FilteredPlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    if (source == ownSelection_) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = rule_(source->text());
    if (text.isEmpty()) return; // nothing of it can go in: the text stays as it is
    QMimeData kept;
    kept.setText(text);
    QPlainTextEdit::insertFromMimeData(&kept);
}

QMimeData* FilteredPlainTextEdit::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(withLineFeeds(textCursor().selection().toRawText()));
    ownSelection_ = data;
    return data;
}

} // namespace platform
