/*
 * Builds the frame as one chain of modifiers whose order matters. The background follows both
 * frames and so fills the whole area, the clip then rounds it, and the border and shadow come
 * after the clip, which would otherwise cut the shadow off.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/internal/SceneFrame.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"

namespace scene_frame {
namespace {
constexpr double maximumSceneWidth = 460;
}  // namespace
}  // namespace scene_frame

ui::View framedScene(const ui::View& content, const ResolvedPelyxTheme& theme, const SceneFrameStyle& style) {
    using namespace scene_frame;
    const ui::RoundedRectangle outline(style.cornerRadius, ui::RoundedCornerStyle::continuous);
    // style.height defaults to 0, so callers have to set it to get a visible scene.
    return content.frame({.maxWidth = maximumSceneWidth})
        .frame(std::nullopt, style.height)
        .background(theme.color(PelyxColorToken::background))
        .clipShape(outline)
        .overlay(outline.strokeBorder(theme.color(PelyxColorToken::separator).opacity(style.borderOpacity), 1)
                     .allowsHitTesting(false))
        .shadow(ui::Color::black.opacity(theme.isDark() ? style.darkShadow : style.lightShadow), style.shadowRadius, 0,
                8);
}
