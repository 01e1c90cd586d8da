/*
 * Wraps the content in layers whose order matters: the fill goes behind it, then in dark
 * appearance the highlight, then the separator outline over both, and last the two shadows around
 * the whole. Two helpers without side effects turn theme and elevation into stroke and shadow
 * strengths.
 */
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Gradient.h"
#include "Platform/UI/ShapeStyle.h"

namespace {

struct Outline {
    double opacity;
    double lineWidth;
};

Outline outline(const ResolvedPelyxTheme& theme, bool elevated) {
    // Tested before elevation, so increased contrast wins: a raised card gets 1.0 at 1.5 points
    // here, not 0.7 at 0.5.
    if (theme.increasedContrast()) return {1.0, 1.5};
    if (elevated) return {0.7, 0.5};
    return theme.isDark() ? Outline{0.9, 1.0} : Outline{0.75, 1.0};
}

double contactShadowOpacity(bool isDark, bool elevated) {
    if (elevated) return isDark ? 0.35 : 0.07;
    return isDark ? 0.0 : 0.045;
}

}  // namespace

ui::View PelyxOpaqueSurfaceModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool isDark = theme.isDark();

    ui::View surface = content.background(shape.fill(theme.color(PelyxColorToken::surface)));
    if (isDark) {
        // A rim of light along the top edge that fades out by the middle.
        const ui::LinearGradient highlight{
            ui::Gradient({{ui::Color::white.opacity(0.1), 0}, {ui::Color::white.opacity(0), 1}}), ui::UnitPoint::top,
            ui::UnitPoint::center};
        surface = surface.overlay(shape.stroke(highlight, 1).allowsHitTesting(false));
    }
    const Outline line = outline(theme, elevated);
    surface =
        surface.overlay(shape.stroke(theme.color(PelyxColorToken::separator).opacity(line.opacity), line.lineWidth)
                            .allowsHitTesting(false));

    // A flat card still goes through the second shadow call, but with zero opacity, radius and
    // offset. A raised one in light appearance gets black at 0.11, radius 18, moved down 8.
    const double lift = elevated ? (isDark ? 0.45 : 0.11) : 0.0;
    return surface.shadow(ui::Color::black.opacity(contactShadowOpacity(isDark, elevated)), 1.5, 0, 1)
        .shadow(ui::Color::black.opacity(lift), elevated ? 18 : 0, 0, elevated ? 8 : 0);
}

PelyxOpaqueSurfaceModifier pelyxOpaqueSurface(ui::Shape shape, PelyxSurfaceElevation elevation) {
    return PelyxOpaqueSurfaceModifier{.shape = std::move(shape),
                                      .elevated = elevation == PelyxSurfaceElevation::raised};
}
