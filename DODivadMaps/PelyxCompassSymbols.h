#pragma once

#include <string>

// The system symbol standing for a compass needle.
namespace PelyxCompassSymbols {

// "location.north.fill" when a heading is known, "location.north" when not.
inline std::string needle(bool isAvailable) { return isAvailable ? "location.north.fill" : "location.north"; }

}  // namespace PelyxCompassSymbols
