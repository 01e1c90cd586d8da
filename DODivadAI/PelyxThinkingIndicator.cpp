/*
 * Draws the sign that work is in progress, either as a capsule chip or as a plain label, and
 * announces label changes to assistive technologies. The body picks the form from `style` and
 * passes it one animation flag taken from the reduce-motion setting. Both forms resolve the label
 * through PelyxActivityAnnouncement, and the change handler uses the same helper to decide whether
 * a new label is spoken and with which text and priority.
 */
#include "DODivadAI/PelyxThinkingIndicator.h"

#include "DODivadAI/PelyxActivityAnnouncement.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

// Both symbols are hidden from accessibility, so when the body combines the children into one
// element the label text is what remains to be read. The label may take two lines; the symbol and
// ellipsis are centred beside it.
ui::View chip(const PelyxThinkingIndicator& indicator, const ResolvedPelyxTheme& theme, bool animates) {
    const ui::Color primary = theme.color(PelyxColorToken::primary);
    const ui::View symbol = ui::Image::system(std::string(indicator.kind.symbolName()))
                                .font(ui::Font::system(13, ui::FontWeight::semibold))
                                .foregroundStyle(primary)
                                .symbolEffect(ui::SymbolEffect::pulse, animates)
                                .frame(28, 28)
                                .background(primary.opacity(theme.isDark() ? 0.26 : 0.13), ui::Circle())
                                .accessibilityHidden(true);
    const ui::View text = ui::Text(PelyxActivityAnnouncement::resolvedLabel(indicator.label))
                              .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
                              .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                              .lineLimit(2);
    const ui::View ellipsis = ui::Image::system("ellipsis")
                                  .font(ui::Font::system(15, ui::FontWeight::bold))
                                  .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                  .symbolEffect(ui::SymbolEffect::variableColor, animates)
                                  .accessibilityHidden(true);
    // The small leading inset matches the top and bottom ones, so the round symbol sits evenly in
    // the capsule's end, while the trailing side takes its inset from the theme.
    return ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs, {symbol, text, ellipsis})
        .padding(ui::EdgeInsets{.top = 6, .leading = 6, .bottom = 6, .trailing = theme.spacing().sm})
        .modifier(pelyxOpaqueSurface(ui::Capsule(ui::RoundedCornerStyle::continuous)));
}

// The quieter form, with no surface and no ellipsis. The resolved text is kept in a variable
// because the label needs it twice, as its visible title and as a plain string.
ui::View plain(const PelyxThinkingIndicator& indicator, const ResolvedPelyxTheme& theme, bool animates) {
    const std::string text = PelyxActivityAnnouncement::resolvedLabel(indicator.label);
    const ui::View icon = ui::Image::system(std::string(indicator.kind.symbolName()))
                              .symbolEffect(ui::SymbolEffect::pulse, animates)
                              .accessibilityHidden(true);
    return ui::Label(ui::View(ui::Text(text)), icon, text)
        .font(theme.font(PelyxTextRole::callout))
        .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
}

}  // namespace

ui::View PelyxThinkingIndicator::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // With reduced motion the symbols are still drawn, but their effects are passed as inactive.
    const bool animates = !PelyxAccessibility::resolve(cx).reduceMotion;
    const ui::View content =
        style == PelyxThinkingIndicatorStyle::chip ? chip(*this, theme, animates) : plain(*this, theme, animates);
    return content.accessibilityElement(ui::AccessibilityChildBehavior::combine)
        .accessibilityAddTraits(ui::AccessibilityTraits::updatesFrequently)
        .onChange(label, [announces = announcesChanges](const std::optional<std::string>& old,
                                                        const std::optional<std::string>& now) {
            // Both conditions must hold: the caller has asked for announcements, and the helper
            // finds the step from the old label to the new one worth speaking. The labels compared
            // are the optional ones as given, before any text is resolved for an absent label.
            if (!announces || !PelyxActivityAnnouncement::shouldAnnounce(old, now)) return;
            const PelyxAnnouncement announcement = PelyxActivityAnnouncement::attributed(now);
            ui::announce(announcement.text, announcement.priority);
        });
}
