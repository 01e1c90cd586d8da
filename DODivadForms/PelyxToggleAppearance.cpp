/*
 * Turns a checkbox request into a switch on platforms other than macOS and passes other
 * appearances through unchanged.
 */
#include "DODivadForms/PelyxToggleAppearance.h"

PelyxToggleAppearance resolved(PelyxToggleAppearance appearance, PelyxPlatform platform) {
    if (appearance == PelyxToggleAppearance::checkbox && platform != PelyxPlatform::macOS)
        return PelyxToggleAppearance::switch_;
    return appearance;
}
