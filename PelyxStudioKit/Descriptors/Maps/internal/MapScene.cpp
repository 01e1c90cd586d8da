/*
 * Draws the sample map behind the map previews. sampleMap makes the captioned backdrop, framedMap
 * sizes, clips and outlines whatever map it is handed, and MapScene::body chains the two with the
 * theme resolved from its context. SamplePositionDot stands apart from that chain and takes just
 * the primary colour from the theme.
 */
#include "PelyxStudioKit/Descriptors/Maps/internal/MapScene.h"

#include "DODivadExamples/SampleMapBackdrop.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"

namespace map_scene {
namespace {
constexpr double maximumMapWidth = 520;
}  // namespace
}  // namespace map_scene

ui::View framedMap(const ui::View& map, const ResolvedPelyxTheme& theme, double height) {
    using namespace map_scene;
    // The same shape cuts the map and draws the border, so the hairline follows the cut edge
    // exactly.
    const ui::RoundedRectangle outline = theme.shape(&PelyxRadii::large);
    // Both frames come before the clip and the overlay, so the outline takes the framed size, not
    // the map's own. The border takes no hits, which leaves gestures to the map beneath.
    return map.frame({.maxWidth = maximumMapWidth})
        .frame(std::nullopt, height)
        .clipShape(outline)
        .overlay(
            outline.strokeBorder(theme.color(PelyxColorToken::separator).opacity(0.7), 0.5).allowsHitTesting(false));
}

ui::View sampleMap(double heading, double zoom, std::optional<std::string> caption) {
    return ui::View(SampleMapBackdrop(heading, zoom, std::move(caption)))
        .accessibilityLabel(StudioL10n::text("Sample map placeholder"));
}

ui::View MapScene::body(ui::Context& cx) const {
    return framedMap(sampleMap(heading, zoom, StudioL10n::text("Sample data · drawn map")), PelyxThemed::resolve(cx),
                     height);
}

ui::View SamplePositionDot::body(ui::Context& cx) const {
    const ui::Color primary = PelyxThemed::resolve(cx).color(PelyxColorToken::primary);
    const ui::View dot = ui::Circle()
                             .fill(primary)
                             .frame(16, 16)
                             .overlay(ui::Circle().strokeBorder(ui::Color::white, 3))
                             .shadow(ui::Color::black.opacity(0.25), 3, 0, 1);
    return ui::ZStack({ui::Circle().fill(primary.opacity(0.2)).frame(64, 64), dot}).accessibilityHidden(true);
}
