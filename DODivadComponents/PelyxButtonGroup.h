#pragma once

#include <optional>

#include "DODivadTokens/PelyxSpacing.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Text.h"

// Related buttons (typically icon buttons) in a row or a column, inside one glass group so
// neighbouring glass blends together, presented to accessibility as one labelled container
// whose buttons stay reachable one by one. The gap is a step of the theme's density-scaled
// spacing. Under the effective Reduce Transparency the row is a plain stack.
//
//   PelyxButtonGroup{.axis = ui::Axis::vertical,
//                    .accessibilityLabel = ui::Text::localized("Text style"),
//                    .content = ui::Group({boldButton, italicButton})}
struct PelyxButtonGroup : ui::Component<PelyxButtonGroup> {
    ui::Axis axis = ui::Axis::horizontal;
    PelyxSpacingStep spacing = PelyxSpacingStep::xs;
    // Spoken for the group; empty when absent.
    std::optional<ui::Text> accessibilityLabel;
    // The buttons (a ui::Group of them, each a member of the stack).
    ui::View content;

    ui::View body(ui::Context& cx) const;
};
