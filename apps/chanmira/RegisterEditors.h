#pragma once

namespace chanmira {

// Registers the editor window of every model of the catalogue under the
// radioTypeSetting value that opens it (shell::registerEditor).
void registerEditors();

} // namespace chanmira
