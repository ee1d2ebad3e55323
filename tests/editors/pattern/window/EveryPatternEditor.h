#pragma once
// Every pattern editor of the model table, in the order of its models, as the
// type list of a typed test: `EveryPatternEditor<Fixture>` holds
// `Fixture<definition>` for each, so that a model added to the table is tested
// without a line here.

#include "ModelEditors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace testsupport {

constexpr bool isPatternEditor(const chanmira::ModelEditor& editor) { return editor.patternEditor; }
inline constexpr std::size_t kPatternEditorCount = std::ranges::count_if(chanmira::kModelEditors, isPatternEditor);
inline constexpr auto kPatternEditors = [] {
    std::array<chanmira::PatternDefinition, kPatternEditorCount> editors{};
    std::size_t next = 0;
    for (const chanmira::ModelEditor& editor : chanmira::kModelEditors)
        if (isPatternEditor(editor)) editors[next++] = editor.definition;
    return editors;
}();

template <template <chanmira::PatternDefinition> class Fixture, std::size_t... I>
::testing::Types<Fixture<kPatternEditors[I]>...> onEachPatternEditor(std::index_sequence<I...>);

template <template <chanmira::PatternDefinition> class Fixture>
using EveryPatternEditor = decltype(onEachPatternEditor<Fixture>(std::make_index_sequence<kPatternEditorCount>()));

} // namespace testsupport
