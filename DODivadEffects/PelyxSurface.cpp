/*
 * Pads the content by a themed step and passes it to the surface modifier, which decides between
 * glass and the opaque form. The constructor without a shape delegates to the full one, so both
 * end in the same body.
 */
#include "DODivadEffects/PelyxSurface.h"

#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"

namespace {

// The surface's own corner radius, not the theme's: surfaces keep one silhouette across themes.
constexpr double surfaceCornerRadius = 22;

}  // namespace

PelyxSurface::PelyxSurface(PelyxSurfaceStyle style, ui::Shape shape, PelyxSpacingStep padding, ui::View content)
    : style(std::move(style)), shape(std::move(shape)), padding(padding), content(std::move(content)) {}

PelyxSurface::PelyxSurface(PelyxSurfaceStyle style, PelyxSpacingStep padding, ui::View content)
    : PelyxSurface(std::move(style), ui::RoundedRectangle(surfaceCornerRadius, ui::RoundedCornerStyle::continuous),
                   padding, std::move(content)) {}

ui::View PelyxSurface::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Padding comes before the modifier, so the surface covers the padded area; the other way
    // round the space would lie outside the shape.
    return content.padding(theme.spacing().value(padding)).modifier(pelyxSurface(style, shape));
}
