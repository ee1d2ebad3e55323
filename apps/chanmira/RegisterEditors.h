#pragma once

// Registers every editor window of Chanmira under the RadioTypeSetting value that
// opens it (shell::registerEditor).
void registerEditors();
