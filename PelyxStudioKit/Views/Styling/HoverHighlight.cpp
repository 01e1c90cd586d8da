/*
 * Both modifiers keep a "hovered" state that the pointer handler sets and the next build reads to
 * add or drop the decoration. The ring is an overlay above the content, the plate a background
 * behind it, so neither takes part in the layout.
 */
#include "PelyxStudioKit/Views/Styling/HoverHighlight.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/Shape.h"

ui::View HoverRing::body(ui::Context& cx, ui::View content) const {
    const auto isHovered = cx.state<bool>("hovered", false);
    const ui::RoundedRectangle shape(cornerRadius, ui::RoundedCornerStyle::continuous);
    return content
        .overlay(ui::when(
            isHovered.get(),
            [&] { return shape.strokeBorder(ui::Color::accentColor.opacity(0.7), 2).allowsHitTesting(false); }))
        .onHover([isHovered](bool hovering) { isHovered.set(hovering); });
}

ui::View HoverPlate::body(ui::Context& cx, ui::View content) const {
    const auto isHovered = cx.state<bool>("hovered", false);
    return content
        .background(ui::when(isHovered.get(),
                             [] {
                                 // The negative padding enlarges the plate alone: behind a row of
                                 // 200 by 30 points it measures 208 by 38.
                                 return ui::RoundedRectangle(6, ui::RoundedCornerStyle::continuous)
                                     .fill(ui::Color::accentColor.opacity(0.1))
                                     .padding(-4)
                                     .allowsHitTesting(false);
                             }))
        .onHover([isHovered](bool hovering) { isHovered.set(hovering); });
}
