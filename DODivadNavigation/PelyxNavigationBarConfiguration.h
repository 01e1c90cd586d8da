#pragma once

#include <optional>
#include <vector>

#include "DODivadNavigation/PelyxNavigationTitleDisplay.h"
#include "DODivadNavigation/PelyxToolbarAction.h"
#include "Platform/UI/Text.h"

// What a screen shows in its navigation bar: a title, an optional subtitle (none shows no
// subtitle at all), the requested title display, and the actions at the leading
// (navigation) and trailing (primary action) ends.
struct PelyxNavigationBarConfiguration {
    ui::Text title;
    std::optional<ui::Text> subtitle;
    PelyxNavigationTitleDisplay titleDisplay = PelyxNavigationTitleDisplay::automatic;
    std::vector<PelyxToolbarAction> leading;
    std::vector<PelyxToolbarAction> trailing;
};

// The key-based way to describe a bar: the subtitle as a key of the application's main text
// table (looked up only when given), and the other settings of the configuration.
struct PelyxNavigationBarOptions {
    std::optional<ui::LocalizedStringKey> subtitle;
    PelyxNavigationTitleDisplay titleDisplay = PelyxNavigationTitleDisplay::automatic;
    std::vector<PelyxToolbarAction> leading;
    std::vector<PelyxToolbarAction> trailing;

    // The configuration with `title` (a key of the main text table) and these options.
    PelyxNavigationBarConfiguration configuration(const ui::LocalizedStringKey& title) const {
        return {.title = ui::Text(title),
                .subtitle = subtitle ? std::optional<ui::Text>(ui::Text(*subtitle)) : std::nullopt,
                .titleDisplay = titleDisplay,
                .leading = leading,
                .trailing = trailing};
    }
};
