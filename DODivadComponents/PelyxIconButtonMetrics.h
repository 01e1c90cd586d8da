#pragma once

#include "DODivadCore/PelyxControlSize.h"
#include "DODivadCore/PelyxPlatform.h"

// The side of a round symbol-only button, for components that draw their own (compass,
// location and map controls): the larger of the control height and the minimum hit target
// of the platform. macOS: 24, 30, 38; iOS and iPadOS: 44, 44, 54 (small, regular, large).
namespace PelyxIconButtonMetrics {

double size(PelyxControlSize controlSize, PelyxPlatform platform);

}  // namespace PelyxIconButtonMetrics
