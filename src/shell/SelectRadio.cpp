/*
 * Builds at compile time one Select Radio item per catalogue model, in catalogue order, from that
 * model's menu name, caption and setting value, and returns a view of that static array.
 */
#include "shell/SelectRadio.h"

#include "catalogue/ModelCatalogue.h"

#include <array>

namespace shell {

std::span<const SelectRadioItem> selectRadioItems() {
    static constexpr auto kItems = [] {
        std::array<SelectRadioItem, catalogue::kModelCount> items{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            const catalogue::ModelInfo& m = catalogue::kModels[i];
            items[i] = {m.menuName, m.menuCaption, m.settingValue};
        }
        return items;
    }();
    return kItems;
}

} // namespace shell
