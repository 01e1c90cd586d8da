/*
 * Builds a swipe action button's look: the label in white over a rounded fill that takes all the
 * height offered, altered while pressed and faded when disabled.
 */
#include "Platform/UI/Containers/internal/SwipeActionStyle.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Shape.h"

namespace ui::containers {

View SwipeActionStyle::makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const {
    const auto& platform = cx.environment().platform();
    const std::optional<Color>& tint = platform.tint;
    // A tint from the environment comes before the role, so a destructive button with a tint is
    // not red.
    const Color fill = tint ? *tint : configuration.role == ButtonRole::destructive ? Color::red : Color::gray;
    // One shape serves as both the fill and the hit area, so presses land on what is drawn.
    const RoundedRectangle shape(6, RoundedCornerStyle::continuous);
    return configuration.label.foregroundStyle(Color::white)
        .padding(EdgeSet::horizontal, 10)
        .frame({.minWidth = 44, .maxHeight = infinity})
        .background(shape.fill(configuration.isPressed ? controls::pressedTint(fill) : fill))
        .opacity(platform.isEnabled ? 1 : controls::disabledOpacity)
        .contentShape(shape);
}

}  // namespace ui::containers
