#pragma once

// For containers that build their content, read what it declares (column widths, screens'
// items, destinations, presentation options) and build it once more: the second build, within
// the evaluation that ran the first, keeps every element the first one left up to date where
// its input is the same, even in a full update, where the first build evaluated all of it. Else
// each level of such containers nested in one another would evaluate what it holds twice more.

#include <utility>

#include "Platform/UI/Extension/Evaluation.h"

namespace ui::detail {

template <class Build>
void buildAgain(Evaluation& evaluation, Build&& build) {
    const bool wasFullUpdate = std::exchange(evaluation.isFullUpdate, false);
    std::forward<Build>(build)();
    evaluation.isFullUpdate = wasFullUpdate;
}

}  // namespace ui::detail
