/*
 * Draws the pill as a button's label and leaves the press to the caller's action. The chip does
 * not change its own selection: the caller passes isSelected anew.
 */
#include "PelyxStudioKit/Views/Styling/StudioChip.h"

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

ui::View StudioChip::body(ui::Context&) const {
    // The same capsule shapes the background, the outline and the click area, so they cannot drift
    // apart.
    const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
    // The order matters: padding and minimum height come before the background, so the fill covers
    // the enlarged pill. While selected, the outline stays in place at zero opacity.
    ui::View label =
        ui::HStack(
            ui::VerticalAlignment::center, 6,
            {ui::when(
                 systemImage.has_value(),
                 [&] {
                     return ui::Image::system(*systemImage).imageScale(ui::ImageScale::small).accessibilityHidden(true);
                 }),
             ui::Text(title)})
            .font(ui::Font::subheadline.weight(ui::FontWeight::medium))
            .padding(ui::EdgeSet::horizontal, 14)
            .frame({.minHeight = 36})
            .foregroundStyle(isSelected ? ui::ShapeStyle(ui::Color::windowBackground) : ui::ShapeStyle::primary)
            .background(isSelected ? ui::ShapeStyle::primary : ui::ShapeStyle(ui::Color::controlBackground), capsule)
            .overlay(
                capsule.strokeBorder(ui::ShapeStyle::primary.opacity(isSelected ? 0 : 0.1), 1).allowsHitTesting(false))
            .contentShape(capsule);
    // The plain style leaves the look to the label above.
    ui::View button = ui::Button(label, action).buttonStyle(ui::PlainButtonStyle{});
    return isSelected ? button.accessibilityAddTraits(ui::AccessibilityTraits::isSelected) : button;
}
