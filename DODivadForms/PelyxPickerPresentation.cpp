/*
 * Maps a requested picker presentation to one the given platform offers, as a pure function of its
 * two arguments.
 */
#include "DODivadForms/PelyxPickerPresentation.h"

PelyxPickerResolvedPresentation resolved(PelyxPickerPresentation presentation, PelyxPlatform platform) {
    // macOS alone counts as desktop; with another platform value, wheel and inline pass through
    // unchanged.
    const bool isDesktop = platform == PelyxPlatform::macOS;
    switch (presentation) {
        case PelyxPickerPresentation::menu: break;
        case PelyxPickerPresentation::wheel:
            return isDesktop ? PelyxPickerResolvedPresentation::menu : PelyxPickerResolvedPresentation::wheel;
        case PelyxPickerPresentation::inline_:
            return isDesktop ? PelyxPickerResolvedPresentation::radioGroup : PelyxPickerResolvedPresentation::inline_;
    }
    return PelyxPickerResolvedPresentation::menu;
}
