#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DODivadAI/PelyxModelInfo.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

class ResolvedPelyxTheme;

namespace pelyx_ai {

// What both forms of the model picker are drawn from.
struct PickerModel {
    const ResolvedPelyxTheme& theme;
    ui::Text title;
    std::vector<PelyxModelGroup> groups;
    std::optional<std::string> selectedID;
    // Performs a pick (PelyxModelCatalog::selectionAfterPicking written to the binding).
    std::function<void(const PelyxModelInfo&)> pick;

    bool isSelected(const PelyxModelInfo& model) const { return selectedID && *selectedID == model.id; }
};

// The list form: a card of rows per provider, or the "no data" card.
ui::View modelList(const PickerModel& picker);

}  // namespace pelyx_ai
