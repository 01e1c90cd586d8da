/*
 * Translates the kit's placement cases into the platform's toolbar placements, with several cases
 * sharing one target.
 */
#include "DODivadNavigation/PelyxToolbarPlacement.h"

ui::ToolbarItemPlacement toolbarItemPlacement(PelyxToolbarPlacement placement) {
    using ui::ToolbarItemPlacement;
    switch (placement) {
        case PelyxToolbarPlacement::automatic:
        case PelyxToolbarPlacement::bottom: return ToolbarItemPlacement::automatic;
        case PelyxToolbarPlacement::leading: return ToolbarItemPlacement::navigation;
        case PelyxToolbarPlacement::trailing:
        case PelyxToolbarPlacement::primary: return ToolbarItemPlacement::primaryAction;
        case PelyxToolbarPlacement::secondary: return ToolbarItemPlacement::secondaryAction;
        case PelyxToolbarPlacement::cancellation: return ToolbarItemPlacement::cancellationAction;
        case PelyxToolbarPlacement::confirmation: return ToolbarItemPlacement::confirmationAction;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, so compilers can warn when a new case is left out.
    return ToolbarItemPlacement::automatic;
}
