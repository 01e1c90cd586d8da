/*
 * Maps the kit's adaptation choices to the platform's and decides from them when a close button is
 * shown.
 */
#include "DODivadComponents/PelyxPopoverAdaptation.h"

bool showsCloseButton(PelyxPopoverAdaptation adaptation, bool isCompact, PelyxPlatform platform) {
    // `automatic` gets the button too, since just `popover` is ruled out.
    return isCompact && platform != PelyxPlatform::macOS && adaptation != PelyxPopoverAdaptation::popover;
}

ui::PresentationAdaptation presentationAdaptation(PelyxPopoverAdaptation adaptation) {
    switch (adaptation) {
        case PelyxPopoverAdaptation::automatic: return ui::PresentationAdaptation::automatic;
        case PelyxPopoverAdaptation::popover: return ui::PresentationAdaptation::popover;
        case PelyxPopoverAdaptation::sheet: return ui::PresentationAdaptation::sheet;
        case PelyxPopoverAdaptation::fullScreenCover: return ui::PresentationAdaptation::fullScreenCover;
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return ui::PresentationAdaptation::automatic;
}
