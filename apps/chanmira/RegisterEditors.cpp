#include "RegisterEditors.h"

#include "ModelEditors.h"
#include "shell/EditorRegistry.h"

void registerEditors() {
    for (const catalogue::ModelInfo& model : catalogue::kModels)
        shell::registerEditor(QLatin1String(model.settingValue), catalogue::openerOf(model.model));
}
