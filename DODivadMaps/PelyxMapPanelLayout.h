#pragma once

#include "DODivadCore/PelyxPlatform.h"
#include "DODivadMaps/PelyxMapPanelDetent.h"
#include "DODivadMaps/PelyxMapPanelForm.h"

// The map panel's layout rules, in points. Pure functions, no state.
namespace PelyxMapPanelLayout {

// The height of a docked panel at peek (at most) and of the sheet's smallest detent.
inline constexpr double peekHeight = 96;
// Up to this detent the map behind the panel stays usable.
inline constexpr PelyxMapPanelDetent largestInteractiveDetent = PelyxMapPanelDetent::half;

// A docked panel's height in a container `container` points high with `margin` around it:
// peek the smaller of the room (the height less two margins) and 96; half the smaller of the
// room and 0.55 of the whole height (at least 96); full the room less three more margins,
// never lower than peek.
double dockedHeight(PelyxMapPanelDetent detent, double container, double margin);

// A side panel's width in a container `container` points wide: 0.34 of it kept within
// 280…380, and never wider than the container less two margins (nor below 0).
double sideWidth(double container, double margin);

// The form when the caller asks for none: the sheet on a compact-width touch platform, the
// side panel everywhere else (always on macOS).
PelyxMapPanelForm form(bool isCompactWidth, PelyxPlatform platform);

// Whether the map stays usable at `detent` (peek and half).
bool isMapInteractive(PelyxMapPanelDetent detent);

// The detent a tap moves to: peek opens to half, half and full close to peek.
PelyxMapPanelDetent toggled(PelyxMapPanelDetent detent);

// The detent a drag of `translation` points (negative upwards) settles on: one step up or
// down the detents when it went at least `threshold` far, however far; unchanged for shorter
// or non-finite drags. Only the final translation counts.
PelyxMapPanelDetent detentAfter(PelyxMapPanelDetent detent, double translation, double threshold);

}  // namespace PelyxMapPanelLayout
