#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadAI/PelyxModelInfo.h"
#include "DODivadAI/PelyxModelPickerStyle.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The kit's control for choosing one model by id. The `menu` form is a capsule showing the
// chosen model that opens a menu sectioned by provider; the `list` form is one card of rows
// per provider, each row with an availability badge, capability chips and a selection mark.
//
//   PelyxModelPicker{.models = models, .selection = chosen.binding(), .style = PelyxModelPickerStyle::list}
//
// Contract:
// - Grouping, order, lookup, pick rule and subtitles are PelyxModelCatalog's.
// - The caller owns the selection. A pick writes PelyxModelCatalog::selectionAfterPicking to
//   it (so never clears it and never selects an unavailable model); nothing else writes it.
//   A selection naming no model shows as no selection and is left as it is.
// - Unavailable models are shown, greyed and disabled.
// - The title is `title` looked up in the application's text table, or the kit's "Model"
//   text when absent; it labels the control for assistive technologies in both forms and is
//   shown in the menu while nothing is selected.
// - The picker keeps no state of its own.
struct PelyxModelPicker : ui::Component<PelyxModelPicker> {
    std::optional<ui::LocalizedStringKey> title;
    std::vector<PelyxModelInfo> models;
    ui::Binding<std::optional<std::string>> selection = ui::Binding<std::optional<std::string>>::constant(std::nullopt);
    PelyxModelPickerStyle style = PelyxModelPickerStyle::menu;

    ui::View body(ui::Context& cx) const;
};
