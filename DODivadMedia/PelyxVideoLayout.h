#pragma once

#include <optional>

// The aspect-ratio rule the video player and the video controls share.
namespace PelyxVideoLayout {

// None, a non-finite ratio and a ratio not above 0 give none (the content's own proportions);
// any other ratio is kept within 0.25...4.
std::optional<double> clampedAspectRatio(std::optional<double> ratio);

}  // namespace PelyxVideoLayout
