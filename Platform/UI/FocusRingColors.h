#pragma once

// ui::FocusRingColors: how a keyboard focus ring shows over any backdrop. The ring is the tint
// at full strength, stroked over a wider band of the window's background, so one of the two
// stands out from whatever lies beneath: the band over a backdrop of the tint (a prominent
// button on an accent-coloured drawing), the tint over the window's background. A tint too
// close to the band to stand out from it (a light green on a light window) is deepened until it
// does. Between them, a thin edge of the tint taken far from the band (a deep navy on a light
// window, a pale blue on a dark one) lines the ring on both sides: glass of a middle tone is too
// close to both the band and the tint, and the edge stands out where the band cannot. The
// window's ring and the rings controls draw around themselves all use it.
//
//   const auto colors = ui::FocusRingColors::resolve(ui::Color::accentColor, environment);
//   content.background(colors.around(shape))

#include <array>

#include "Platform/UI/Color.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/ResolvedColor.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/View.h"

namespace ui {

struct FocusRingColors {
    ResolvedColor ring;
    ResolvedColor halo;
    ResolvedColor edge;

    // Points. Outwards from the control: a band of the halo, the edge, the ring, the edge again
    // and another band, each stroked along one path, as wide as the stroke reaches either side
    // of it; the path lies `inset` outside the control, so the halo ends at the control's edge
    // without covering it.
    static constexpr double ringWidth = 3;
    static constexpr double edgeWidth = 1;
    static constexpr double bandWidth = 1.5;
    static constexpr double haloWidth = ringWidth + 2 * (edgeWidth + bandWidth);
    static constexpr double inset = haloWidth / 2;

    // The contrast the ring keeps with the band beneath it, as a focus indicator keeps with
    // what it covers (WCAG 2.2 focus appearance).
    static constexpr double minimumContrast = 3;
    // The contrast the edge keeps with the band: the square of the minimum, so that any backdrop
    // too close to the band to stand out from it stands out from the edge by the minimum.
    static constexpr double edgeContrast = minimumContrast * minimumContrast;

    // The colours for a ring of `tint` (clear ones draw nothing).
    static FocusRingColors resolve(const Color& tint, const EnvironmentValues& environment);
    static FocusRingColors clear();

    // `tint` as it shows over `halo`: itself where it stands out by `contrast`, else mixed in
    // linear light with black over a light halo (white over a dark one) just enough to do so,
    // keeping its hue and opacity. Black or white itself where no mix reaches it.
    static ResolvedColor standingOut(const ResolvedColor& tint, const ResolvedColor& halo,
                                     double contrast = minimumContrast);

    // One stroke along the ring's path, which lies `inset` outside the ringed shape.
    struct Stroke {
        ResolvedColor color;
        double width;
    };
    // The strokes in the order they are drawn: the halo, the edge, the ring.
    std::array<Stroke, 3> strokes() const;

    // The ring around `shape`, drawn outside it; lets clicks through.
    View around(const Shape& shape) const;
};

}  // namespace ui
