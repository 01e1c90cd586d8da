/*
 * Builds a card from the inside out: text block, column with media and footer, rounded clip,
 * surface, and last either a button or an accessibility container. The resolved theme supplies the
 * colours, fonts, shape and spacing along the way. Whether the card has an action is settled once
 * and decides both the interactive glass and the button wrapping.
 */
#include "DODivadComponents/PelyxCard.h"

#include <algorithm>

#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace {

// Draws the whole card, dimmed while pressed; nothing else changes.
struct PelyxCardButtonStyle : ui::ButtonStyle {
    // The label here is the finished card with its surface, so the dimming covers glass, media and
    // text alike.
    ui::View makeBody(ui::Context&, const ui::ButtonStyleConfiguration& configuration) const override {
        return configuration.label.opacity(configuration.isPressed ? 0.72 : 1.0);
    }
};

ui::View hairline(const ResolvedPelyxTheme& theme) {
    return ui::Rectangle()
        .fill(theme.color(PelyxColorToken::separator).opacity(0.7))
        .frame(std::nullopt, 1)
        .accessibilityHidden(true);
}

}  // namespace

// An empty result is the signal for the opaque surface; body branches on it rather than on the
// style.
std::optional<PelyxSurfaceStyle> surfaceStyle(PelyxCardStyle style, bool isInteractive) {
    if (style == PelyxCardStyle::opaque) return std::nullopt;
    return PelyxSurfaceStyle{.variant = std::nullopt, .tint = PelyxTint::none(), .isInteractive = isInteractive};
}

ui::View PelyxCard::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxSpacing& spacing = theme.spacing();
    const double inset = spacing.value(padding);
    const ui::Shape shape = theme.shape(&PelyxRadii::large);
    const bool hasMedia = !media.isEmpty();
    const bool hasHeader = !header.isEmpty();
    const bool hasFooter = !footer.isEmpty();
    // An empty function converts to false, so leaving out the action is enough to get a plain
    // container.
    const bool isButton = static_cast<bool>(action);

    ui::View block = ui::VStack(
        ui::HorizontalAlignment::leading, spacing.xs,
        {ui::when(hasHeader,
                  [&] {
                      return header.font(theme.font(PelyxTextRole::headline))
                          .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                          .accessibilityAddTraits(ui::AccessibilityTraits::isHeader);
                  }),
         content.font(theme.font(PelyxTextRole::body)).foregroundStyle(theme.color(PelyxColorToken::textPrimary))});
    // The stretch comes before the inset is added, so the padding lies inside the full width.
    // Without media or footer the block keeps its own width.
    if (hasMedia || hasFooter) block = block.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});

    ui::View card =
        ui::VStack(ui::HorizontalAlignment::leading, 0,
                   {
                       ui::when(hasMedia, [&] { return media.frame({.maxWidth = ui::infinity}).clipped(); }),
                       block.padding(inset),
                       ui::when(hasFooter, [&] { return hairline(theme); }),
                       ui::when(hasFooter,
                                [&] {
                                    // The vertical padding is three quarters of the inset but no
                                    // less than the xs step: with xs at 8, an inset of 16 gives
                                    // 12, while an inset of 8 would give 6 and is raised to 8.
                                    return footer.font(theme.font(PelyxTextRole::callout))
                                        .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                                        .padding(ui::EdgeSet::horizontal, inset)
                                        .padding(ui::EdgeSet::vertical, std::max(spacing.xs, 0.75 * inset));
                                }),
                   });
    // Clipping before the surface goes on rounds the media's corners, while what the surface
    // modifier adds stays outside this clip.
    card = card.clipShape(shape);
    if (auto glass = surfaceStyle(style, isButton))
        card = card.modifier(pelyxSurface(*glass, shape));
    else
        card = card.modifier(pelyxOpaqueSurface(shape));

    if (!isButton) return card.accessibilityElement(ui::AccessibilityChildBehavior::contain);
    // The content shape matches the visible outline, so clicks in the cut-off corners do not
    // count.
    return ui::Button(card, action).buttonStyle(PelyxCardButtonStyle{}).contentShape(shape);
}
