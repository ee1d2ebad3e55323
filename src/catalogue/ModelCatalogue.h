#pragma once
// The radio models Chanmira knows, in one table: for each, the value of the
// model setting that opens its editor, its item in every editor's Select Radio
// menu, and its entries in the model pickers.  The table sits below the
// editors and names none of them, so that the shell, the editors and the
// readers without widgets all read it.  Its editor's opener and its profile are
// looked up by model above the editors, in Chanmira's composition beside the
// program's main (apps/chanmira: ModelEditors.h, ModelProfiles.cpp).
//
// A new model touches each place that CONTRIBUTING.md lists under "Adding a
// radio model"; the build stops while a table looked up by model lacks it.

#include <QString>

#include <cstddef>
#include <string_view>

namespace catalogue {

// The fuzz targets pick a profile by the model's place here: new models go last.
enum class Model { Klx644, Klx684, Klx684Rnq, Klx611, Klx664, Klx661, Worv3844, Mqb744, Hvn54 };

struct ModelInfo {
    Model model;
    const char* key;          // its folder under src/editors, its name in fuzz reports
    const char* settingValue; // the model setting's value that opens its editor
    const char* menuName;     // object name of its Select Radio item
    const char* menuCaption;  // the item's text; "&" marks its access key
};

// In Select Radio order.  One row a line, so that a model is a line of its own.
// clang-format off
inline constexpr ModelInfo kModels[] = {
    {Model::Mqb744, "mqb744", "1", "m_mqb744", "KLX-&84, KLX-11, KLX-780, KLX-780B, KLX-248"},
    {Model::Klx644, "klx644", "2", "m_644", "KLX-&644"},
    {Model::Klx664, "klx664", "3", "m_664", "KLX-66&4"},
    {Model::Klx661, "klx661", "5", "m_661", "KLX-66&1"},
    {Model::Klx684, "klx684", "6", "m_684", "KL&X-684"},
    {Model::Klx684Rnq, "klx684rnq", "7", "m_684rnq", "KLX-684R&NQ"},
    {Model::Klx611, "klx611", "8", "m_611", "K&LX-611"},
    {Model::Hvn54, "hvn54", "4", "m_54", "HVN-&54"},
    {Model::Worv3844, "worv3844", "9", "m_3844", "WORV-&3844, WORV-5944, WORV-5844"},
};
// clang-format on
inline constexpr std::size_t kModelCount = std::size(kModels);

// True when each model of kModels has an entry in `table`, and no entry names
// anything else (an entry names its model in `model`).  The model pickers
// check their table with it.
template <class Table>
constexpr bool namesEveryModel(const Table& table) {
    std::size_t named = 0;
    for (const ModelInfo& info : kModels) {
        std::size_t entries = 0;
        for (const auto& entry : table) entries += entry.model == info.model ? 1 : 0;
        if (entries == 0) return false;
        named += entries;
    }
    return named == std::size(table);
}

// True when `table` has one entry for each model of kModels and no other
// entry.  The lookups by model above the editors check their tables with it,
// so that a model left out of one stops the build instead of leaving Chanmira
// without its editor.
template <class Table>
constexpr bool namesEveryModelOnce(const Table& table) {
    return std::size(table) == kModelCount && namesEveryModel(table);
}

// One name in the model pickers and the model that choosing it records.
struct PickerEntry {
    const char* text;
    Model model;
};

// The pickers' list shows twelve names and has no room for more.
inline constexpr std::size_t kPickerRoom = 12;

// The names the pickers list, in list order.  One entry a line, so that a
// model is a line of its own.
// clang-format off
inline constexpr PickerEntry kPickerEntries[] = {
    {"KLX-84", Model::Mqb744},
    {"KLX-780", Model::Mqb744},
    {"KLX-248", Model::Mqb744},
    {"KLX-11", Model::Mqb744},
    {"KLX-644", Model::Klx644},
    {"KLX-664", Model::Klx664},
    {"KLX-684", Model::Klx684},
    {"KLX-684RNQ", Model::Klx684Rnq},
    {"KLX-661", Model::Klx661},
    {"KLX-611", Model::Klx611},
    {"HVN-54l", Model::Hvn54},
    {"WORV-3844", Model::Worv3844},
};
// clang-format on
static_assert(namesEveryModel(kPickerEntries), "kPickerEntries leaves out a model of the catalogue");
static_assert(std::size(kPickerEntries) <= kPickerRoom,
              "kPickerEntries lists more names than the pickers have room for");
inline constexpr int kListedPickerEntries = int(std::size(kPickerEntries));

// Names the pickers know after the listed ones without showing them: WORV
// models that the WORV-3844 editor serves too.
inline constexpr PickerEntry kUnlistedPickerEntries[] = {
    {"WORV-5944", Model::Worv3844},
    {"WORV-5844", Model::Worv3844},
};

constexpr const ModelInfo& infoOf(Model model) {
    for (const ModelInfo& info : kModels)
        if (info.model == model) return info;
    return kModels[0]; // never reached: the checks below list every model once
}

constexpr const char* settingValueOf(Model model) { return infoOf(model).settingValue; }

// The model whose setting value is exactly `value`, or nullptr.
const ModelInfo* modelOfSettingValue(const QString& value);

namespace detail {

constexpr bool listsEveryModelOnce() {
    for (int m = 0; m < int(kModelCount); ++m) {
        int rows = 0;
        for (const ModelInfo& info : kModels) rows += int(info.model) == m ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}

constexpr bool keepsValuesAndNamesApart() {
    for (std::size_t i = 0; i < kModelCount; ++i)
        for (std::size_t j = i + 1; j < kModelCount; ++j)
            if (std::string_view(kModels[i].settingValue) == kModels[j].settingValue ||
                std::string_view(kModels[i].key) == kModels[j].key ||
                std::string_view(kModels[i].menuName) == kModels[j].menuName)
                return false;
    return true;
}

} // namespace detail

static_assert(detail::listsEveryModelOnce(), "every model has exactly one row, and no row names another");
static_assert(detail::keepsValuesAndNamesApart(), "two models share a setting value, key or menu name");

} // namespace catalogue
