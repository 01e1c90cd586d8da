#pragma once

// The six top-level sections of a studio window, named in deep links and launch arguments by
// their raw values ("catalog", "favorites", ...) and shown with a localised title ("Catalogue",
// "Favourites", ...) and a symbol. rawValue, fromRawValue<StudioSection> and
// allCases<StudioSection> come from the kit's raw enumeration helpers.

#include <string>

#include "DODivadCore/PelyxRawEnum.h"

enum class StudioSection { home, catalog, themes, playground, favorites, settings };

template <>
struct PelyxRawEnumTraits<StudioSection> {
    static constexpr std::array<std::string_view, 6> rawValues{"home",       "catalog",   "themes",
                                                               "playground", "favorites", "settings"};
};

// The title in the current interface language.
std::string title(StudioSection section);
// The symbol name shown in the sidebar, tab bar and "Go" menu.
std::string_view symbol(StudioSection section);
