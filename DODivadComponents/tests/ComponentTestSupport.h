#pragma once

// Hosting kit components in the conditions a person may run them in: light or dark, standard
// or increased contrast, the kit's Reduce Transparency and Reduce Motion overrides (or the
// system settings), right-to-left, text sizes and themes.

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadThemes/PelyxTheme.h"
#include "Platform/UI/Testing/TestHost.h"

#include <memory>
#include <optional>

namespace component_test {

struct Conditions {
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
    ui::ColorSchemeContrast contrast = ui::ColorSchemeContrast::standard;
    /// The kit's overrides (absent: the system settings below).
    std::optional<bool> reduceTransparency;
    std::optional<bool> reduceMotion;
    bool systemReducesTransparency = false;
    bool systemReducesMotion = false;
    ui::LayoutDirection layoutDirection = ui::LayoutDirection::leftToRight;
    ui::DynamicTypeSize textSize = ui::DynamicTypeSize::large;
    /// Placed on the component with pelyxTheme (absent: the environment's System theme).
    std::optional<PelyxTheme> theme;
    ui::Size windowSize{600, 400};
};

/// `view` with the conditions' theme and accessibility overrides applied.
ui::View placed(ui::View view, const Conditions& conditions);

/// A test host showing `view` (placed) in the conditions' window.
std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions = {});

/// A copy of the System theme with another density.
PelyxTheme themeWithDensity(PelyxDensity density);

/// A theme whose palettes define every role, so colours do not depend on system colours.
PelyxTheme paletteTheme();

/// The colour a role resolves to in a theme and colour scheme.
ui::ResolvedColor roleColor(const PelyxTheme& theme, PelyxColorToken role,
                            ui::ColorScheme scheme = ui::ColorScheme::light,
                            ui::ColorSchemeContrast contrast = ui::ColorSchemeContrast::standard);

/// Where and how visibly a text is drawn: its origin in window points under the transforms
/// around it, and the product of the opacity layers around it.
struct DrawnText {
    ui::Point origin;
    double opacity = 1;
};
std::optional<DrawnText> drawnText(const ui::DisplayList& list, const std::string& text);

}  // namespace component_test
