#pragma once

// One theme in the library's grids: the theme's specimen (118 points high, as wide as the card),
// which makes the theme the window's preview theme when clicked, the theme's name and summary
// (always two lines high when there is a summary), and the theme actions behind an ellipsis
// menu that is also the card's context menu. On the studio's card background at radius 18; the
// card of the preview theme carries a check mark, a 2-point border and the selected trait.
// Identified "theme-<id>" for accessibility; the specimen's button is labelled with the name.
//
//   ThemeCard{.model = model, .theme = theme, .editing = editing.binding(), .message = message.binding()}

#include <memory>
#include <optional>
#include <string>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct ThemeCard : ui::Component<ThemeCard> {
    static constexpr double specimenHeight = 118;  // points
    static constexpr double cornerRadius = 18;     // points
    // The selected mark: a round badge this wide, this far from the top and trailing edges.
    static constexpr double selectedMarkDiameter = 26;  // points
    static constexpr double selectedMarkInset = 3;      // points

    std::shared_ptr<StudioModel> model;
    PelyxTheme theme;
    // The theme open in the library's editor; the Edit actions set it.
    ui::Binding<std::optional<PelyxTheme>> editing;
    // The library's alert text, which the actions set when the store refuses a change.
    ui::Binding<std::optional<std::string>> message;

    ui::View body(ui::Context& cx) const;
};
