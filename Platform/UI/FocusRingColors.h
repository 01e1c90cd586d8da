#pragma once

// ui::FocusRingColors: how a keyboard focus ring shows over any backdrop. The ring is the tint
// at full strength, stroked over a wider band of the window's background, so one of the two
// stands out from whatever lies beneath: the band over a backdrop of the tint (a prominent
// button on an accent-coloured drawing), the tint over the window's background. A tint too
// close to the band to stand out from it (a light green on a light window) is deepened until it
// does. The window's ring and the rings text fields draw around themselves both use it.
//
//   const auto colors = ui::FocusRingColors::resolve(ui::Color::accentColor, environment);
//   shape.inset(-ui::FocusRingColors::inset).stroke(colors.halo, ui::FocusRingColors::haloWidth)

#include "Platform/UI/Color.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/ResolvedColor.h"

namespace ui {

struct FocusRingColors {
    ResolvedColor ring;
    ResolvedColor halo;

    // Points. The ring's path lies `inset` outside the control, so the halo beneath it, a band
    // as wide as the ring on either side, ends at the control's edge without covering it.
    static constexpr double inset = 3;
    static constexpr double ringWidth = 3;
    static constexpr double haloWidth = 6;

    // The contrast the ring keeps with the band beneath it, as a focus indicator keeps with
    // what it covers (WCAG 2.2 focus appearance).
    static constexpr double minimumContrast = 3;

    static FocusRingColors resolve(const Color& tint, const EnvironmentValues& environment);

    // `tint` as it shows over `halo`: itself where it stands out by `minimumContrast`, else mixed
    // in linear light with black over a light halo (white over a dark one) just enough to do so,
    // keeping its hue and opacity.
    static ResolvedColor standingOut(const ResolvedColor& tint, const ResolvedColor& halo);
};

}  // namespace ui
