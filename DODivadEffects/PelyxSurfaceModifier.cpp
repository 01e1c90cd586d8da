#include "DODivadEffects/PelyxSurfaceModifier.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadThemes/PelyxThemed.h"

namespace {

// Share of the surface colour in a tinted opaque fill: the fill moves from the tint 80 % of
// the way to the surface.
constexpr double opaqueSurfaceShare = 0.8;

}  // namespace

ui::View PelyxSurfaceModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    if (!PelyxAccessibility::resolve(cx).reduceTransparency)
        return content.glassEffect(style.resolvedMaterial(theme), shape);

    const ui::Color surface = theme.color(PelyxColorToken::surface);
    const std::optional<ui::Color> tint = style.tint.color(theme);
    const ui::Color fill = tint ? tint->mix(surface, opaqueSurfaceShare, ui::ColorMixSpace::perceptual) : surface;
    return content.background(fill, shape).overlay(shape.stroke(theme.color(PelyxColorToken::separator), 1));
}

PelyxSurfaceModifier pelyxSurface(PelyxSurfaceStyle style, ui::Shape shape) {
    return PelyxSurfaceModifier{.style = std::move(style), .shape = std::move(shape)};
}
