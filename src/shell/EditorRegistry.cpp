/*
 * Keeps one table, shared by the whole process, from setting value to opener. Registering a value
 * again replaces its opener, and an empty function counts as no editor.
 */
#include "shell/EditorRegistry.h"

#include <QHash>

namespace shell {
namespace {

QHash<QString, EditorOpener>& editors() {
    // Built on the first call, so it exists whatever order the registrations run in.
    static QHash<QString, EditorOpener> table;
    return table;
}

} // namespace

void registerEditor(const QString& value, EditorOpener open) { editors().insert(value, std::move(open)); }

bool hasEditor(const QString& value) {
    const auto it = editors().constFind(value);
    return it != editors().constEnd() && *it;
}

bool openEditor(const QString& value) {
    const auto it = editors().constFind(value);
    if (it == editors().constEnd() || !*it) return false;
    const EditorOpener open = *it; // a copy: the opener may register editors itself
    open();
    return true;
}

void clearEditors() { editors().clear(); }

} // namespace shell
