#pragma once
// The Select Radio submenu every editor shows: one item per model of the
// catalogue, in menu order, with the value the item records as the model setting.

#include <span>

namespace shell {

struct SelectRadioItem {
    const char* name;
    const char* caption;
    const char* value;
};

// The items as the pattern editors show them; a window whose own menu words an
// item differently changes only that item's name and caption.
std::span<const SelectRadioItem> selectRadioItems();

} // namespace shell
