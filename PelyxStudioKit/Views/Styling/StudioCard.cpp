#include "PelyxStudioKit/Views/Styling/StudioCard.h"

#include "Platform/UI/UI.h"

ui::View StudioCardModifier::body(ui::Context&, ui::View content) const {
    const ui::RoundedRectangle shape(cornerRadius, ui::RoundedCornerStyle::continuous);
    return content.background(ui::Color::controlBackground, shape)
        .overlay(shape.strokeBorder(ui::ShapeStyle::primary.opacity(0.08), 1).allowsHitTesting(false));
}

StudioCardModifier studioCard(double cornerRadius) { return StudioCardModifier{.cornerRadius = cornerRadius}; }
