#include "Platform/UI/FocusRingColors.h"

#include <algorithm>

#include "Platform/UI/Stacks.h"

namespace ui {

FocusRingColors FocusRingColors::resolve(const Color& tint, const EnvironmentValues& environment) {
    const ResolvedColor halo = Color::windowBackground.resolve(environment);
    const ResolvedColor ring = standingOut(tint.resolve(environment), halo);
    return {ring, halo, standingOut(ring, halo, edgeContrast)};
}

FocusRingColors FocusRingColors::clear() {
    constexpr ResolvedColor none{0, 0, 0, 0};
    return {none, none, none};
}

ResolvedColor FocusRingColors::standingOut(const ResolvedColor& tint, const ResolvedColor& halo, double contrast) {
    if (tint.contrastRatio(halo) >= contrast) return tint;
    constexpr double flare = 0.05;  // the viewing flare of WCAG 2 contrast ratios
    // A little beyond the contrast asked for, so the screen's 8-bit components do not round it
    // back under.
    const double aimedContrast = contrast * 1.02;
    const double haloLuminance = halo.relativeLuminance();
    const double tintLuminance = tint.relativeLuminance();
    // Black stands out more from this halo than white does: deepen the tint towards it.
    const bool deepens = (haloLuminance + flare) / flare >= (1 + flare) / (haloLuminance + flare);
    // Luminance is linear in linear-light components, so the share of black or white that
    // reaches the contrast exactly follows from the two luminances.
    double share;
    if (deepens) {
        const double wanted = (haloLuminance + flare) / aimedContrast - flare;
        share = tintLuminance > 0 ? 1 - std::max(wanted, 0.0) / tintLuminance : 1;
    } else {
        const double wanted = aimedContrast * (haloLuminance + flare) - flare;
        share = tintLuminance < 1 ? (std::min(wanted, 1.0) - tintLuminance) / (1 - tintLuminance) : 1;
    }
    share = std::clamp(share, 0.0, 1.0);
    const double target = deepens ? 0 : 1;
    const auto mixed = [&](double component) { return component + (target - component) * share; };
    return ResolvedColor::fromLinear(mixed(tint.linearRed()), mixed(tint.linearGreen()), mixed(tint.linearBlue()),
                                     tint.opacity);
}

std::array<FocusRingColors::Stroke, 3> FocusRingColors::strokes() const {
    return {{{halo, haloWidth}, {edge, ringWidth + 2 * edgeWidth}, {ring, ringWidth}}};
}

View FocusRingColors::around(const Shape& shape) const {
    const Shape path = shape.inset(-inset);
    std::vector<View> layers;
    for (const Stroke& stroke : strokes()) layers.push_back(path.stroke(Color(stroke.color), stroke.width));
    return ZStack(std::move(layers)).allowsHitTesting(false);
}

}  // namespace ui
