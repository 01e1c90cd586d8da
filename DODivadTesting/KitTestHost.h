#pragma once

// Hosting kit components in the conditions a person may run them in: light or dark, standard
// or increased contrast, the kit's Reduce Transparency and Reduce Motion overrides (or the
// system settings), right-to-left, text sizes, width classes, themes, a disabled form and
// window sizes.
//
//   auto host = kit_test::host(PelyxBadge(3), {.colorScheme = ui::ColorScheme::dark});

#include <memory>
#include <optional>

#include "DODivadThemes/PelyxTheme.h"
#include "Platform/UI/Testing/TestHost.h"

namespace kit_test {

struct Conditions {
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
    ui::ColorSchemeContrast contrast = ui::ColorSchemeContrast::standard;
    // The kit's overrides (absent: the system settings below).
    std::optional<bool> reduceTransparency;
    std::optional<bool> reduceMotion;
    bool systemReducesTransparency = false;
    bool systemReducesMotion = false;
    ui::LayoutDirection layoutDirection = ui::LayoutDirection::leftToRight;
    ui::DynamicTypeSize textSize = ui::DynamicTypeSize::large;
    // The window's width class (absent: none, as a window that does not say).
    std::optional<ui::UserInterfaceSizeClass> sizeClass = ui::UserInterfaceSizeClass::regular;
    // Placed on the component with pelyxTheme (absent: the environment's System theme).
    std::optional<PelyxTheme> theme;
    // False shows the component inside a disabled form.
    bool isEnabled = true;
    ui::Size windowSize{600, 400};
};

// `view` with the conditions' theme, accessibility overrides and enabled flag applied.
ui::View placed(ui::View view, const Conditions& conditions);

// A test host showing `view` (placed) in the conditions' window, updated once.
std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions = {});

// The window options of `host`: the conditions' size and environment, for hosts made
// otherwise (those drawing through the Qt renderer).
ui::TestHost::Options options(const Conditions& conditions);

}  // namespace kit_test
