#pragma once

#include <functional>
#include <optional>

#include "DODivadComponents/PelyxPanelSizeLimits.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The kit's floating titled panel: a header with the title and an optional close button, a
// hairline and the caller's content, on the theme's glass (opaque under Reduce
// Transparency), in the theme's large radius.
//
//   PelyxPanel{.title = ui::Text::localized("Layers"), .size = panelSize, .onClose = hideLayers,
//              .content = ui::Group({transitToggle, trafficToggle})}
//
// Contract:
// - With a `size` binding the panel takes the bound size clamped into `limits` and offers a
//   resize handle in its bottom trailing corner (bottom left in right-to-left layouts). The
//   handle resizes by pointer drag, by the arrow keys while it has focus (up and down change
//   the height, left and right the width, by the theme's md spacing, in both directions) and
//   by the accessibility increment and decrement actions (both sides by the same step). It is
//   read as "Resize panel" with the clamped size in whole points. Without a binding the panel
//   takes its natural size and cannot be resized.
// - The panel writes `size` only in answer to those acts, always a clamped size, and reads
//   every size through the limits first (a size outside them is shown and resized from its
//   clamped value).
// - With `onClose`, the close button and Escape run it; without it there is no close button
//   and Escape does nothing.
// - The panel is a focus scope and section, and an accessibility container labelled with its
//   title, which is read as a heading.
struct PelyxPanel : ui::Component<PelyxPanel> {
    ui::Text title;
    std::optional<ui::Binding<ui::Size>> size;
    PelyxPanelSizeLimits limits = PelyxPanelSizeLimits::standard;
    std::function<void()> onClose;
    // Laid out in a leading-aligned column with the theme's sm spacing.
    ui::View content;

    ui::View body(ui::Context& cx) const;
};
