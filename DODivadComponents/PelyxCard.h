#pragma once

#include <functional>

#include "DODivadComponents/PelyxCardStyle.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "Platform/UI/Component.h"

// Related content on one rounded surface: an optional media view across the top, a header
// and the content, and an optional footer set off by a hairline. Given an action, the whole
// card is one button that dims while pressed; without one it is an accessibility container
// whose header is read as a heading.
//
//   PelyxCard{.style = PelyxCardStyle::floating, .padding = PelyxSpacingStep::lg, .action = open,
//             .header = ui::Text("Loft on the canal"), .content = ui::Text("2 guests")}
//
// A slot holding the empty view is absent (`ui::EmptyView()`, the default): an absent header
// gets no heading trait and no space. The content block hugs its content unless the card has
// media or a footer, which stretch it to the card's width. Colours, fonts, the corner radius
// (the theme's large radius) and the paddings (the theme's spacing for `padding`, scaled by
// its density) come from the resolved theme.
struct PelyxCard : ui::Component<PelyxCard> {
    PelyxCardStyle style = PelyxCardStyle::opaque;
    PelyxSpacingStep padding = PelyxSpacingStep::md;
    // Runs on the main thread when the card is clicked; empty: the card is not a button.
    std::function<void()> action;
    // Shown full width above the header, clipped to its bounds.
    ui::View media;
    ui::View header;
    ui::View content;
    ui::View footer;

    ui::View body(ui::Context& cx) const;
};
