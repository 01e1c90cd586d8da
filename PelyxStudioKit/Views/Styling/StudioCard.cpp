/*
 * Paints a card behind and over any content, leaving padding to the caller.
 */
#include "PelyxStudioKit/Views/Styling/StudioCard.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

ui::View StudioCardModifier::body(ui::Context&, ui::View content) const {
    // One shape serves both fill and border, so their corners coincide; the border ignores hits so
    // that controls inside the card still get them.
    const ui::RoundedRectangle shape(cornerRadius, ui::RoundedCornerStyle::continuous);
    return content.background(ui::Color::controlBackground, shape)
        .overlay(shape.strokeBorder(ui::ShapeStyle::primary.opacity(0.08), 1).allowsHitTesting(false));
}

StudioCardModifier studioCard(double cornerRadius) { return StudioCardModifier{.cornerRadius = cornerRadius}; }
