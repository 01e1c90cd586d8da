#pragma once

// The miniature at the top of a theme card: the theme drawn twice side by side, light on the
// leading half and dark on the trailing half whatever the window's appearance, each half an
// "Aa" chip on the theme's glass over the colour stage. Decoration only: it takes no clicks
// (they reach the card's button around it) and is hidden from accessibility. Fills the size it
// is offered (a card gives it its width and 118 points).
//
//   ThemeSpecimen{.theme = theme}.frame(std::nullopt, 118)

#include "DODivadThemes/PelyxTheme.h"
#include "Platform/UI/Component.h"

struct ThemeSpecimen : ui::Component<ThemeSpecimen> {
    PelyxTheme theme;

    ui::View body(ui::Context& cx) const;

    bool operator==(const ThemeSpecimen&) const = default;
};
