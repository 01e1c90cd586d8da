#pragma once

// The small symbol-only buttons the containers and feedback components draw in their corners
// (close, dismiss, cancel): the kit's word as the accessible name, a bold system symbol in the
// theme's secondary text colour, an optional frame and backing circle, the plain button style
// and the platform's minimum hit target.

#include <functional>
#include <optional>
#include <string>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/View.h"

class ResolvedPelyxTheme;

namespace pelyx_components {

struct IconOnlyButtonLook {
    PelyxL10n::Key label;
    std::string systemImage = "xmark";
    ui::TextStyle textStyle = ui::TextStyle::footnote;
    // The side of the symbol's square frame; none keeps the symbol's own size.
    std::optional<double> side;
    // The opacity of a circle of the theme's primary text colour behind the symbol; none
    // draws no circle.
    std::optional<double> circleOpacity;
};

ui::View iconOnlyButton(const IconOnlyButtonLook& look, const ResolvedPelyxTheme& theme, std::function<void()> action);

}  // namespace pelyx_components
