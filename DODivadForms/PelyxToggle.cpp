/*
 * Wraps the platform toggle around a composed label. The body resolves the theme, builds the
 * optional tile and description, stacks the texts beside the tile and passes the whole row to the
 * toggle as its label. The on state is read through the binding to colour the tile, and the same
 * binding goes to the platform toggle, which changes it.
 */
#include "DODivadForms/PelyxToggle.h"

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace {

ui::ToggleStyle platformToggleStyle(PelyxToggleAppearance appearance) {
    switch (appearance) {
        case PelyxToggleAppearance::automatic: break;
        case PelyxToggleAppearance::switch_: return ui::ToggleStyle::switch_;
        case PelyxToggleAppearance::checkbox: return ui::ToggleStyle::checkbox;
    }
    // Automatic breaks out of the switch to reach this return. Leaving out a default label lets
    // compilers warn when a new appearance is not handled.
    return ui::ToggleStyle::automatic;
}

}  // namespace

PelyxToggle::PelyxToggle(ui::Text title, ui::Binding<bool> isOn, Options options)
    : title_(std::move(title)), isOn_(std::move(isOn)), options_(std::move(options)) {}

ui::View PelyxToggle::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // The side scales with the body text size, so the tile keeps pace with the title beside it.
    const double tileSide = ui::scaledMetric(32, ui::TextStyle::body, cx.environment().get<ui::DynamicTypeSizeKey>());
    // One colour serves both the symbol and, at 0.14 opacity, the tile behind it, so the two
    // change together when the toggle flips.
    const ui::Color tileColor = theme.color(isOn_.get() ? PelyxColorToken::primary : PelyxColorToken::textSecondary);

    ui::View tile = ui::when(options_.systemImage.has_value(), [&] {
        return ui::Image::system(*options_.systemImage)
            .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
            .foregroundStyle(tileColor)
            .frame(tileSide, tileSide)
            .background(tileColor.opacity(0.14),
                        ui::RoundedRectangle(theme.theme().radii.small, ui::RoundedCornerStyle::continuous))
            .accessibilityHidden(true);
    });
    ui::View description = ui::when(options_.description.has_value(), [&] {
        return ui::View(*options_.description)
            .font(theme.font(PelyxTextRole::caption))
            .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
    });
    ui::View texts = ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().xxs,
                                {ui::View(title_)
                                     .font(theme.font(PelyxTextRole::body))
                                     .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                                 description});
    // The appearance is resolved against the theme's platform before it is mapped, so a checkbox
    // request outside macOS reaches the platform toggle as a switch.
    return ui::Toggle(ui::HStack(ui::VerticalAlignment::center, theme.spacing().sm, {tile, texts}), isOn_)
        .toggleStyle(platformToggleStyle(resolved(options_.appearance, theme.platform())))
        .tint(theme.color(PelyxColorToken::primary));
}
