/*
 * Builds a small screen from the theme found in the context, which is resolved once at the top and
 * passed down to the helper functions. The helpers take fonts, colours, gaps and corners from it,
 * so a change of theme restyles the sample without any change here. The single piece of state is
 * the toggle's value, kept by the body and lent to the card as a binding.
 */
#include "PelyxStudioKit/Views/Themes/ThemeSampleView.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace {

// The role chooses the colour and nothing else. The symbol and the text are passed separately and
// differ for each status, so the three can be told apart without their colours.
ui::View statusLabel(const ResolvedPelyxTheme& theme, PelyxColorToken role, const char* symbol,
                     const std::string& text) {
    return ui::Label(text, symbol).font(theme.font(PelyxTextRole::caption)).foregroundStyle(theme.color(role));
}

// The theme is used here for the gap alone; the kit's buttons are given no theme. The second
// button leaves out its options to show the default variant beside the prominent one.
ui::View buttonRow(const ResolvedPelyxTheme& theme) {
    return ui::HStack(ui::VerticalAlignment::center, theme.spacing().sm,
                      {PelyxButton(StudioL10n::text("Primary"), [] {}, {.variant = PelyxButtonVariant::prominent}),
                       PelyxButton(StudioL10n::text("Secondary"), [] {}),
                       PelyxIconButton{.systemImage = "trash",
                                       .label = ui::Text(StudioL10n::text("Delete")),
                                       .role = ui::ButtonRole::destructive,
                                       .action = [] {}}});
}

ui::View opaqueCard(const ResolvedPelyxTheme& theme, const ui::Binding<bool>& isOn) {
    const double xs = theme.spacing().xs;
    ui::View statuses = ui::HStack(
        ui::VerticalAlignment::center, xs,
        {statusLabel(theme, PelyxColorToken::success, "checkmark.circle.fill", StudioL10n::text("Success")),
         statusLabel(theme, PelyxColorToken::warning, "exclamationmark.triangle.fill", StudioL10n::text("Warning")),
         statusLabel(theme, PelyxColorToken::destructive, "xmark.octagon.fill", StudioL10n::text("Error"))});
    // Padding, then width, then surface: the surface is applied last, so it covers the padding and
    // the full width. Applied first, it would hug the toggle and the labels, with the padding left
    // outside it.
    return ui::VStack(
               ui::HorizontalAlignment::leading, xs,
               {ui::Toggle(StudioL10n::text("Option"), isOn).tint(theme.color(PelyxColorToken::primary)), statuses})
        .padding(theme.spacing().md)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::medium)));
}

// Unlike the card, this label has no full-width frame, so the capsule fits its text. The smaller
// gap goes above and below and the larger one at the sides, which keeps the text clear of the
// capsule's round ends.
ui::View floatingLabel(const ResolvedPelyxTheme& theme) {
    const double md = theme.spacing().md;
    const double sm = theme.spacing().sm;
    return ui::Label(StudioL10n::text("Floating glass surface"), "circle.lefthalf.filled")
        .font(theme.font(PelyxTextRole::callout))
        .padding(ui::EdgeInsets{sm, md, sm, md})
        .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), ui::Capsule()));
}

}  // namespace

ui::View ThemeSampleView::body(ui::Context& cx) const {
    // The theme comes from the context and not from a field, so whoever shows the sample must put
    // the theme there; the preview page hands it to the canvas around the sample.
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // The value is stored under the name "isOn", and true is just its starting value: a later
    // build finds what the user last chose. The binding passed to the card writes back to this
    // same state.
    auto isOn = cx.state<bool>("isOn", true);
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().md,
                      {ui::Text(StudioL10n::text("Sample heading"))
                           .font(theme.font(PelyxTextRole::title))
                           .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                       ui::Text(StudioL10n::text(
                                    "Body text shows how readable this theme is on its background and on its surface."))
                           .font(theme.font(PelyxTextRole::body))
                           .foregroundStyle(theme.color(PelyxColorToken::textSecondary)),
                       buttonRow(theme), opaqueCard(theme, isOn.binding()), floatingLabel(theme)})
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
}
