#include "Platform/UI/FocusRingColors.h"

#include <algorithm>

namespace ui {

FocusRingColors FocusRingColors::resolve(const Color& tint, const EnvironmentValues& environment) {
    const ResolvedColor halo = Color::windowBackground.resolve(environment);
    return {standingOut(tint.resolve(environment), halo), halo};
}

ResolvedColor FocusRingColors::standingOut(const ResolvedColor& tint, const ResolvedColor& halo) {
    if (tint.contrastRatio(halo) >= minimumContrast) return tint;
    constexpr double flare = 0.05;  // the viewing flare of WCAG 2 contrast ratios
    // A little beyond the minimum, so the screen's 8-bit components do not round it back under.
    constexpr double aimedContrast = minimumContrast * 1.02;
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

}  // namespace ui
