#pragma once

#include <optional>

#include "DODivadComponents/PelyxSheetConfiguration.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// What the kit puts around a sheet's content: when the sheet has a title or a close button
// (PelyxSheetConfiguration::usesNavigationChrome), a title bar with the title (empty when
// there is none) and, when `showsCloseButton`, the platform's close button in the
// cancellation position, which dismisses the sheet; otherwise the content alone. The sheet
// draws no surface of its own: the presentation supplies it.
struct PelyxSheetChrome : ui::Component<PelyxSheetChrome> {
    std::optional<ui::Text> title;
    PelyxSheetConfiguration configuration;
    ui::View content;

    ui::View body(ui::Context& cx) const;
};
