#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/Navigation/Toolbar.h"

// Where a group of toolbar actions sits in the window's toolbar, named for the screen's
// intent; each case maps to one platform placement (toolbarItemPlacement). `bottom` is the
// automatic placement on this desktop platform.
enum class PelyxToolbarPlacement {
    automatic,
    leading,
    trailing,
    primary,
    secondary,
    bottom,
    cancellation,
    confirmation
};

template <>
struct PelyxRawEnumTraits<PelyxToolbarPlacement> {
    static constexpr std::array<std::string_view, 8> rawValues{"automatic", "leading", "trailing",     "primary",
                                                               "secondary", "bottom",  "cancellation", "confirmation"};
};

// The platform placement: leading at the navigation end, trailing and primary both as the
// primary action, secondary as the secondary action, cancellation and confirmation as such,
// automatic and bottom automatic.
ui::ToolbarItemPlacement toolbarItemPlacement(PelyxToolbarPlacement placement);

// A secondary group shows all its actions: the kit adds no overflow menu there.
constexpr bool isSecondary(PelyxToolbarPlacement placement) { return placement == PelyxToolbarPlacement::secondary; }
