#include "PelyxStudioKit/Views/Styling/StudioChip.h"

#include "Platform/UI/UI.h"

ui::View StudioChip::body(ui::Context&) const {
    const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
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
    ui::View button = ui::Button(label, action).buttonStyle(ui::PlainButtonStyle{});
    return isSelected ? button.accessibilityAddTraits(ui::AccessibilityTraits::isSelected) : button;
}
