/*
 * Supplies the shared scene frame, caption style and hairline, all coloured from the theme.
 * previewScene and previewEyebrow receive no Context, so they only attach a modifier, whose body
 * resolves the theme when it is evaluated. The frame itself comes from framedScene, which gets its
 * measurements and shadow strengths from here.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"

#include "PelyxStudioKit/Descriptors/Scaffolding/internal/SceneFrame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"

namespace preview_scene_style {
namespace {

struct PreviewSceneModifier : ui::ViewModifier<PreviewSceneModifier> {
    // previewScene sets this for each scene; the default of 0 is only a placeholder.
    double height = 0;

    ui::View body(ui::Context& cx, const ui::View& content) const {
        return framedScene(content, PelyxThemed::resolve(cx),
                           {.height = height,
                            .cornerRadius = 24,
                            .borderOpacity = 0.8,
                            .darkShadow = 0.4,
                            .lightShadow = 0.08,
                            .shadowRadius = 16});
    }
};

struct PreviewEyebrowModifier : ui::ViewModifier<PreviewEyebrowModifier> {
    ui::View body(ui::Context& cx, const ui::View& content) const {
        return content.font(ui::Font::caption2.weight(ui::FontWeight::semibold))
            .textCase(ui::TextCase::uppercase)
            .tracking(0.7)
            .foregroundStyle(PelyxThemed::resolve(cx).color(PelyxColorToken::textSecondary));
    }
};

}  // namespace
}  // namespace preview_scene_style

ui::View previewScene(const ui::View& content, double height) {
    using namespace preview_scene_style;
    return content.modifier(PreviewSceneModifier{.height = height});
}

ui::View previewEyebrow(const ui::View& text) { return text.modifier(preview_scene_style::PreviewEyebrowModifier{}); }

ui::View PreviewHairline::body(ui::Context& cx) const {
    // Only the height is fixed; the nullopt width leaves the line as wide as the space offered.
    return ui::Rectangle()
        .fill(PelyxThemed::resolve(cx).color(PelyxColorToken::separator).opacity(0.7))
        .frame(std::nullopt, 1)
        .accessibilityHidden(true);
}
