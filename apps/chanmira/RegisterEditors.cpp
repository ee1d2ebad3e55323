/*
 * Registers every model in catalogue::kModels with the shell under its setting value, using the
 * table's opener.
 */
#include "RegisterEditors.h"

#include "ModelEditors.h"
#include "shell/EditorRegistry.h"

namespace chanmira {

void registerEditors() {
    for (const catalogue::ModelInfo& model : catalogue::kModels)
        shell::registerEditor(QLatin1String(model.settingValue), openerOf(model.model));
}

} // namespace chanmira
