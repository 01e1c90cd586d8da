#include "DODivadComponents/PelyxPopoverAdaptation.h"

bool showsCloseButton(PelyxPopoverAdaptation adaptation, bool isCompact, PelyxPlatform platform)
{
    return isCompact && platform != PelyxPlatform::macOS && adaptation != PelyxPopoverAdaptation::popover;
}
