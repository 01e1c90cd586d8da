/*
 * Draws a toast as one row of up to four parts: symbol, text, action button and close button.
 * `body` resolves the theme once and passes it on, so the parts all take their colours from the
 * same resolved theme. Parts without a value are left out, and the finished row is padded, limited
 * in size and set on the surface.
 */
#include "DODivadComponents/PelyxToastView.h"

#include "DODivadComponents/internal/PelyxIconOnlyButton.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

// Hidden from accessibility, so a screen reader gets the toast's text and not the symbol.
ui::View symbol(const std::string& name, const ui::Color& textPrimary) {
    return ui::View(ui::Image::system(name))
        .font(ui::Font::textStyle(ui::TextStyle::subheadline, std::nullopt, ui::FontWeight::semibold))
        .foregroundStyle(textPrimary)
        .frame(30, 30)
        .background(ui::Circle().fill(textPrimary.opacity(0.1)))
        .accessibilityHidden(true);
}

ui::View textBlock(const PelyxToast& toast, const ResolvedPelyxTheme& theme) {
    const ui::Font callout = theme.font(PelyxTextRole::callout);
    // An empty title counts as none: a toast titled "" gets the single medium-weight message line,
    // not a blank line above its message.
    const bool hasTitle = toast.title() && !toast.title()->empty();
    ui::View lines = hasTitle ? ui::VStack(ui::HorizontalAlignment::leading, 1,
                                           {ui::Text(*toast.title()).font(callout.weight(ui::FontWeight::semibold)),
                                            ui::Text(toast.message()).font(callout).opacity(0.8)})
                              : ui::VStack(ui::HorizontalAlignment::leading, 1,
                                           {ui::Text(toast.message()).font(callout.weight(ui::FontWeight::medium))});
    // Taking all the width left in the row pushes the buttons to the trailing side. Combining the
    // children makes title and message one accessibility element.
    return lines.foregroundStyle(theme.color(PelyxColorToken::textPrimary))
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View actionButton(const PelyxToastAction& action, const ResolvedPelyxTheme& theme, std::function<void()> onAction) {
    const PelyxSpacing& spacing = theme.spacing();
    const ui::Color textPrimary = theme.color(PelyxColorToken::textPrimary);
    ui::View label = ui::Text(action.title)
                         .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::semibold))
                         .foregroundStyle(textPrimary)
                         .padding(ui::EdgeSet::horizontal, spacing.sm)
                         .padding(ui::EdgeSet::vertical, spacing.xxs + 2)
                         .background(textPrimary.opacity(0.1), ui::Capsule(ui::RoundedCornerStyle::continuous));
    return ui::Button(label, std::move(onAction)).buttonStyle(ui::PlainButtonStyle{}).modifier(pelyxHitTarget());
}

}  // namespace

ui::View PelyxToastView::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxSpacing& spacing = theme.spacing();
    const bool hasAction = toast.action().has_value();
    // An empty `std::function` converts to false, which is how a host leaves the close button out.
    const bool hasDismiss = static_cast<bool>(onDismiss);

    // The optionals are read inside lambdas because a plain argument would be evaluated even when
    // the value is absent. The trailing inset depends on what ends the row: `spacing.xxs` after a
    // button, `spacing.md` after text. The outer element contains its children instead of
    // combining them, which keeps the buttons separately reachable.
    return ui::HStack(
               ui::VerticalAlignment::center, spacing.sm,
               {
                   ui::when(toast.systemImage().has_value(),
                            [&] { return symbol(*toast.systemImage(), theme.color(PelyxColorToken::textPrimary)); }),
                   textBlock(toast, theme),
                   ui::when(hasAction, [&] { return actionButton(*toast.action(), theme, onAction); }),
                   ui::when(hasDismiss,
                            [&] {
                                // Only the word is set, so the button takes the default look: a
                                // footnote-sized `xmark` with no frame and no circle.
                                return pelyx_components::iconOnlyButton({.label = PelyxL10n::Key::dismiss}, theme,
                                                                        onDismiss);
                            }),
               })
        .padding(ui::EdgeInsets{.top = spacing.xxs,
                                .leading = spacing.sm,
                                .bottom = spacing.xxs,
                                .trailing = hasAction || hasDismiss ? spacing.xxs : spacing.md})
        .frame({.minHeight = 52})
        .frame({.maxWidth = 480})
        .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), theme.shape(&PelyxRadii::large)))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::notification));
}
