#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadComponents/PelyxButtonVariant.h"
#include "DODivadCore/PelyxControlSize.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// A button with a primary action and an attached menu of further actions, on the kit's glass
// chrome (no role): clicking the title runs the primary action, the indicator beside it opens
// the menu. The indicator is spoken with `menuLabel` (the kit's "More actions" text when
// absent). The button keeps its natural size: it never stretches or truncates in a narrow
// container.
//
//   PelyxSplitButton{.title = ui::Text::localized("Send"), .systemImage = "paperplane",
//                    .variant = PelyxButtonVariant::prominent, .action = send,
//                    .menu = ui::Group({ui::Button("Send later", schedule), ui::Button("Send copy", copy)})}
struct PelyxSplitButton : ui::Component<PelyxSplitButton> {
    ui::Text title;
    std::optional<std::string> systemImage;
    PelyxButtonVariant variant = PelyxButtonVariant::regular;
    PelyxControlSize size = PelyxControlSize::regular;
    std::optional<ui::Text> menuLabel;
    // The primary action; runs on the main thread.
    std::function<void()> action;
    // The menu's items, usually platform buttons.
    ui::View menu;

    ui::View body(ui::Context& cx) const;
};
