/*
 * Lays a component out at a fixed canvas width and shrinks the finished drawing to the offered
 * space, so its layout does not depend on the cell's width. The body first picks the live preview
 * or the schematic, adds the backdrop, theme and colour scheme, and then lets a geometry reader
 * apply the scale from canvas().
 */
#include "PelyxStudioKit/Views/Cards/ComponentThumbnail.h"

#include <algorithm>

#include "DODivadThemes/PelyxThemeModifier.h"
#include "PelyxStudioKit/Views/Preview/ComponentPreview.h"
#include "PelyxStudioKit/Views/Preview/NavigationSchematic.h"
#include "PelyxStudioKit/Views/Preview/PreviewBackdropView.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/KeyboardShortcutsEnabledKey.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/UnitPoint.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

constexpr double previewInset = 18;

ui::ColorScheme schemeOf(PelyxAppearance appearance, ui::ColorScheme systemScheme) {
    switch (appearance) {
        case PelyxAppearance::light: return ui::ColorScheme::light;
        case PelyxAppearance::dark: return ui::ColorScheme::dark;
        case PelyxAppearance::system: break;
    }
    // Reached for the system appearance: the caller's scheme is passed back unchanged.
    return systemScheme;
}

}  // namespace

// A 190 by 142.5 thumbnail gives scale 0.5 and height 285; at 190 by 200 the height is 400. The
// 0.01 floor guards the division alone, so a zero size returns scale 0 with height 285.
ComponentThumbnail::Canvas ComponentThumbnail::canvas(ui::Size size) {
    const double scale = size.width / canvasWidth;
    return {scale, std::max(size.height / std::max(scale, 0.01), minimumCanvasHeight)};
}

PreviewBackdrop ComponentThumbnail::backdrop(const ComponentDescriptor& descriptor,
                                             const PreviewConfiguration& configuration) {
    // Tested before the configuration is consulted, so an explicitly chosen backdrop has no effect
    // for these components.
    if (descriptor.isolatesNavigation()) return PreviewBackdrop::stage;
    return configuration.resolvedBackdrop(descriptor.prefersStage());
}

ui::View ComponentThumbnail::body(ui::Context& cx) const {
    ui::View component = descriptor.isolatesNavigation()
                             ? ui::View(NavigationSchematic{.componentID = descriptor.id()})
                             : componentPreview(descriptor, descriptor.defaultValues()).padding(previewInset);
    // The scheme is read from the surrounding context, outside the override set here, so the
    // system appearance follows the window.
    const ui::View drawing =
        ui::ZStack(ui::Alignment::center,
                   {PreviewBackdropView{.backdrop = backdrop(descriptor, configuration)}, component})
            .modifier(pelyxTheme(theme))
            .environment<ui::ColorSchemeKey>(
                schemeOf(configuration.appearance, cx.environment().get<ui::ColorSchemeKey>()));
    // The inner frame lays the drawing out at canvas size, and the outer one gives it the offered
    // size again after scaling. Scaling and the outer frame both use the top leading corner; with
    // different anchors the shrunken drawing would be shifted inside the cell.
    return ui::GeometryReader([drawing](const ui::GeometryProxy& proxy) {
               const Canvas canvas = ComponentThumbnail::canvas(proxy.size);
               return drawing.frame(canvasWidth, canvas.height)
                   .scaleEffect(canvas.scale, ui::UnitPoint::topLeading)
                   .frame(proxy.size.width, proxy.size.height, ui::Alignment::topLeading);
           })
        .aspectRatio(4.0 / 3.0, ui::ContentMode::fit)
        .clipped()
        .allowsHitTesting(false)
        // A picture of the component: its buttons' shortcuts (Space for a player) stay inert.
        .environment<ui::KeyboardShortcutsEnabledKey>(false)
        .accessibilityHidden(true);
}
