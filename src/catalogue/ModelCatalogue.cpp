/*
 * Finds the kModels row whose setting value equals the given text exactly, scanning in table
 * order.
 */
#include "catalogue/ModelCatalogue.h"

namespace catalogue {

const ModelInfo* modelOfSettingValue(const QString& value) {
    for (const ModelInfo& info : kModels)
        if (value == QLatin1String(info.settingValue)) return &info;
    // A value that no row holds gives nullptr.
    return nullptr;
}

} // namespace catalogue
