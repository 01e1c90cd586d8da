/*
 * Lays out an inline message strip from a symbol tile, a column of texts with an optional action,
 * and an optional dismiss button. body resolves the theme and builds one swatch from the
 * severity's role; the helpers take their accent and foreground from it, so the parts share one
 * tint. The banner holds no state of its own: the buttons only call the handlers the caller
 * supplied.
 */
#include "DODivadComponents/PelyxBanner.h"

#include "DODivadComponents/PelyxTintedSwatch.h"
#include "DODivadComponents/internal/PelyxIconOnlyButton.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace {

// The share of the severity's colour in the banner's background.
constexpr double backgroundIntensity = 0.07;

// Hidden from assistive technologies because the severity word in texts already says what the
// symbol means.
ui::View symbolTile(PelyxBannerSeverity severity, const ui::Color& accent) {
    return ui::View(ui::Image::system(std::string(systemImage(severity))))
        .font(ui::Font::textStyle(ui::TextStyle::subheadline, std::nullopt, ui::FontWeight::semibold))
        .foregroundStyle(accent)
        .frame(32, 32)
        .background(accent.opacity(0.16), ui::RoundedRectangle(9, ui::RoundedCornerStyle::continuous))
        .accessibilityHidden(true);
}

// Combines the severity word, title and message into one accessibility element; the action button
// is built separately so that it stays an element of its own.
ui::View texts(const PelyxBanner& banner, const PelyxTintedSwatch& swatch, const ResolvedPelyxTheme& theme) {
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    return ui::VStack(
               ui::HorizontalAlignment::leading, 2,
               {
                   ui::Text(label(banner.severity))
                       .font(ui::Font::textStyle(ui::TextStyle::caption2, std::nullopt, ui::FontWeight::semibold))
                       .textCase(ui::TextCase::uppercase)
                       .tracking(0.7)
                       .foregroundStyle(secondary),
                   ui::View(banner.title).font(theme.font(PelyxTextRole::headline)).foregroundStyle(swatch.foreground),
                   ui::when(banner.message.has_value(),
                            [&] {
                                // The dereference sits inside the closure because the message may
                                // be empty; building this view outside ui::when would read an
                                // empty optional.
                                return ui::View(*banner.message)
                                    .font(theme.font(PelyxTextRole::callout))
                                    .foregroundStyle(secondary)
                                    .padding(ui::EdgeSet::top, 1);
                            }),
               })
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The capsule is drawn as part of the label and the button style is plain, so the shape and
// colours come from the swatch and not from a platform bezel. The hit target modifier wraps the
// finished button.
ui::View actionButton(const PelyxBannerAction& action, const PelyxTintedSwatch& swatch,
                      const ResolvedPelyxTheme& theme) {
    const PelyxSpacing& spacing = theme.spacing();
    const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
    ui::View label = ui::View(action.title)
                         .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::semibold))
                         .foregroundStyle(swatch.foreground)
                         .padding(ui::EdgeSet::horizontal, spacing.sm)
                         .padding(ui::EdgeSet::vertical, spacing.xxs)
                         .background(swatch.accent.opacity(0.14), capsule)
                         .overlay(capsule.stroke(swatch.accent.opacity(0.45), 1));
    return ui::Button(label, action.handler).buttonStyle(ui::PlainButtonStyle{}).modifier(pelyxHitTarget());
}

}  // namespace

ui::View PelyxBanner::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxSpacing& spacing = theme.spacing();
    const PelyxTintedSwatch swatch(role(severity), theme, backgroundIntensity);
    const ui::RoundedRectangle shape(theme.theme().radii.medium, ui::RoundedCornerStyle::continuous);

    // The unlimited width makes the column take the free space, which pushes the dismiss button to
    // the trailing edge even when the texts are short.
    ui::View column = ui::VStack(ui::HorizontalAlignment::leading, spacing.xs,
                                 {texts(*this, swatch, theme),
                                  ui::when(action.has_value(), [&] { return actionButton(*action, swatch, theme); })})
                          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
    // An empty std::function converts to false, so the caller leaves out the button by leaving
    // onDismiss unset.
    ui::View dismiss = ui::when(static_cast<bool>(onDismiss), [&] {
        // The negative paddings pull the 32 point button into the banner's own insets, so that it
        // sits nearer the corner than the texts do.
        return pelyx_components::iconOnlyButton({.label = PelyxL10n::Key::dismiss, .side = 32}, theme, onDismiss)
            .padding(ui::EdgeSet::trailing, -spacing.xs)
            .padding(ui::EdgeSet::top, -6);
    });

    // The leading inset has 4 extra points to make up for the 4 point accent bar, which is an
    // overlay and takes no space itself. The bar comes before clipShape so that the rounded
    // corners cut it. The outline comes after, because a stroke is centred on the edge and
    // clipping would remove its outer half. The outer element contains its children instead of
    // combining them, which keeps the buttons separately reachable.
    return ui::HStack(ui::VerticalAlignment::top, spacing.sm, {symbolTile(severity, swatch.accent), column, dismiss})
        .padding(
            ui::EdgeInsets{.top = spacing.sm, .leading = spacing.sm + 4, .bottom = spacing.sm, .trailing = spacing.md})
        .background(swatch.background)
        .overlay(ui::Rectangle()
                     .fill(swatch.accent)
                     .frame(4, std::nullopt)
                     .accessibilityHidden(true)
                     .allowsHitTesting(false),
                 ui::Alignment::leading)
        .clipShape(shape)
        // Decoration only: the outline must not catch the clicks meant for the buttons beneath.
        .overlay(shape.stroke(swatch.accent.opacity(theme.increasedContrast() ? 1.0 : 0.32), 1).allowsHitTesting(false))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}
