/*
 * Dims a control's label while it is pressed; the empty animation is tied to `isPressed`, so that
 * change applies at once.
 */
#include "DODivadMaps/PelyxMapPressStyle.h"

#include "Platform/UI/Animation.h"

ui::View PelyxMapPressStyle::makeBody(ui::Context&, const ui::ButtonStyleConfiguration& configuration) const {
    return configuration.label.opacity(configuration.isPressed ? 0.45 : 1)
        .animation(std::nullopt, configuration.isPressed);
}
