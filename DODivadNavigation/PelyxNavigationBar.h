#pragma once

#include <optional>
#include <vector>

#include "DODivadNavigation/PelyxNavigationBarConfiguration.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

// A navigation path of any value types (what navigation links push).
using PelyxNavigationPath = std::vector<ui::AnyHashable>;

// A navigation stack whose root screen carries a bar configuration: the title, the subtitle
// and the leading and trailing actions (see pelyxNavigationBar). The stack's path is the
// caller's when bound, else the stack's own.
//
//   PelyxNavigationBar(ui::LocalizedStringKey{"Notes"},
//                      {.subtitle = ui::LocalizedStringKey{"3 notes"}, .trailing = {compose, share}},
//                      NotesList{notes})
struct PelyxNavigationBar : ui::Component<PelyxNavigationBar> {
    PelyxNavigationBarConfiguration configuration;
    std::optional<ui::Binding<PelyxNavigationPath>> path;
    ui::View content;

    PelyxNavigationBar(const ui::LocalizedStringKey& title, const PelyxNavigationBarOptions& options, ui::View content,
                       std::optional<ui::Binding<PelyxNavigationPath>> path = std::nullopt);
    PelyxNavigationBar(PelyxNavigationBarConfiguration configuration, ui::View content,
                       std::optional<ui::Binding<PelyxNavigationPath>> path = std::nullopt);

    ui::View body(ui::Context& cx) const;
};

// Gives a screen already inside a navigation stack its bar: the title, the subtitle when
// there is one, the leading actions in a place of one control (one action shows as a
// button, more collapse into the overflow menu) and the trailing actions in a place of 4
// controls (2 in a compact width, 1 at an accessibility text size) under the overflow rule
// of PelyxToolbarActionControls, re-laid out when the width class or text size changes. The
// screen is tinted with the theme's primary colour, so the actions take it.
struct PelyxNavigationBarModifier : ui::ViewModifier<PelyxNavigationBarModifier> {
    PelyxNavigationBarConfiguration configuration;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxNavigationBarModifier pelyxNavigationBar(PelyxNavigationBarConfiguration configuration);
PelyxNavigationBarModifier pelyxNavigationBar(const ui::LocalizedStringKey& title,
                                              const PelyxNavigationBarOptions& options = {});
