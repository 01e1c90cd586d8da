/*
 * Lays a volume control over a drawn picture. The body takes sizes, radii and the border colour
 * from the resolved theme, wraps the control in a capsule surface and overlays that on the
 * artwork.
 */
#include "PelyxStudioKit/Descriptors/Media/internal/VolumeScene.h"

#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceStyle.h"
#include "DODivadExamples/SampleArtwork.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Shape.h"

ui::View VolumeScene::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxSpacing& spacing = theme.spacing();
    const ui::RoundedRectangle outline = theme.shape(&PelyxRadii::large);
    // The paddings before the surface are room inside the capsule; the last one keeps the capsule
    // off the picture's edge.
    const ui::View capsule =
        control.padding(ui::EdgeSet::leading, spacing.sm)
            .padding(ui::EdgeSet::trailing, spacing.md)
            .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), ui::Capsule(ui::RoundedCornerStyle::continuous)))
            .padding(spacing.sm);
    return ui::View(SampleArtwork{.index = 6})
        .aspectRatio(4.0 / 3.0, ui::ContentMode::fit)
        .overlay(capsule, ui::Alignment::bottom)
        .clipShape(outline)
        .overlay(
            outline.strokeBorder(theme.color(PelyxColorToken::separator).opacity(0.6), 0.5).allowsHitTesting(false))
        .frame({.maxWidth = 420});
}
