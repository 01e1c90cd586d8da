/*
 * Draws small labels for counts, texts and statuses. The constructors and factories settle the
 * kind once, so an empty text or a hidden count is already a HiddenKind when body runs. body
 * resolves the theme, lets capsuleColors turn tone and style into three colours, and hands them
 * with the content to capsule, which alone sets the padding, minimum size and border. The overlay
 * modifier builds its badge through the same count factory and asks isHidden before it places
 * anything.
 */
#include "DODivadComponents/PelyxBadge.h"

#include "DODivadComponents/PelyxBadgeFormatter.h"
#include "DODivadComponents/PelyxTintedSwatch.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

// A stroke of clear still goes through the border overlay in capsule, so a style without a border
// needs no separate drawing path.
struct CapsuleColors {
    ui::Color fill;
    ui::Color foreground;
    ui::Color stroke;
};

constexpr double minimumSide = 21;

// Splits on whether the tone has a colour role. Without one, the colours come from the theme's
// text and separator tokens at low opacity; with one, they come from a tinted swatch. Only the
// solid swatch needs the environment.
CapsuleColors capsuleColors(PelyxBadgeTone tone, PelyxBadgeStyle style, const ResolvedPelyxTheme& theme,
                            const ui::EnvironmentValues& environment) {
    const auto color = [&theme](PelyxColorToken role) { return theme.color(role); };
    const std::optional<PelyxColorToken> toneRole = role(tone);
    if (!toneRole) {
        switch (style) {
            case PelyxBadgeStyle::solid:
                return {color(PelyxColorToken::textPrimary).opacity(0.1), color(PelyxColorToken::textPrimary),
                        ui::Color::clear};
            case PelyxBadgeStyle::soft:
                return {color(PelyxColorToken::textPrimary).opacity(0.06), color(PelyxColorToken::textSecondary),
                        ui::Color::clear};
            case PelyxBadgeStyle::outline:
                return {ui::Color::clear, color(PelyxColorToken::textPrimary), color(PelyxColorToken::separator)};
        }
    }
    // Each named style returns from the switch above, so a tone without a role does not reach the
    // dereferences of toneRole below. A new style needs a case in both switches.
    switch (style) {
        case PelyxBadgeStyle::solid: {
            const auto solid = PelyxTintedSwatch::solid(*toneRole, theme, environment);
            return {solid.fill, solid.label, ui::Color::clear};
        }
        case PelyxBadgeStyle::soft: {
            const PelyxTintedSwatch swatch(*toneRole, theme, 0.18);
            return {swatch.background, swatch.foreground, swatch.accent.opacity(0.3)};
        }
        // The swatch is built here only for its accent, which becomes the border; the label keeps
        // the ordinary text colour because nothing is filled behind it.
        case PelyxBadgeStyle::outline:
            return {ui::Color::clear, color(PelyxColorToken::textPrimary),
                    PelyxTintedSwatch(*toneRole, theme, 0).accent.opacity(0.75)};
    }
    return {};
}

// The colour of a status symbol outside a solid capsule.
ui::Color symbolColor(PelyxBadgeTone tone, const ResolvedPelyxTheme& theme) {
    if (auto toneRole = role(tone)) return PelyxTintedSwatch(*toneRole, theme, 0).accent;
    return theme.color(PelyxColorToken::textSecondary);
}

// The order matters: the padding counts towards the minimum frame, and the fill and border come
// after the frame so that they cover all of it. A text 6 points wide plus 2 x 7 of padding is 20,
// which the frame raises to 21.
ui::View capsule(ui::View content, const CapsuleColors& colors, const ResolvedPelyxTheme& theme) {
    const ui::Capsule shape(ui::RoundedCornerStyle::continuous);
    return content.font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold).monospacedDigit())
        .lineLimit(1)
        .foregroundStyle(colors.foreground)
        .padding(ui::EdgeSet::horizontal, 7)
        .padding(ui::EdgeSet::vertical, 2.5)
        .frame({.minWidth = minimumSide, .minHeight = minimumSide})
        .background(colors.fill, shape)
        .overlay(shape.strokeBorder(colors.stroke, 1));
}

}  // namespace

// The text is tested for emptiness before it is moved into the kind. The spoken label stays unset,
// so body reads out the shown text instead.
PelyxBadge::PelyxBadge(std::string text, PelyxBadgeTone tone, std::optional<PelyxBadgeStyle> style)
    : PelyxBadge(text.empty() ? Kind(HiddenKind{}) : Kind(TextKind{std::move(text), std::nullopt}), tone, style) {}

PelyxBadge::PelyxBadge(Kind kind, PelyxBadgeTone tone, std::optional<PelyxBadgeStyle> style)
    : kind_(std::move(kind)), tone_(tone), style_(style) {}

// Shown and spoken texts are both fixed here, from the same count and maximum. With a count of 120
// and a maximum of 99 the badge shows "99+" and the spoken label is the "more than" text with 99.
PelyxBadge PelyxBadge::count(std::int64_t count, const PelyxCountBadgeOptions& options) {
    std::optional<std::string> text =
        PelyxBadgeFormatter::text(count, options.maximum, options.showsZero, fnd::Locale::current());
    if (!text) return PelyxBadge(HiddenKind{}, options.tone, options.style);
    return PelyxBadge(TextKind{std::move(*text), PelyxBadgeFormatter::accessibilityLabel(count, options.maximum)},
                      options.tone, options.style);
}

// An empty text does not hide a status badge, unlike a text badge: the kind is still StatusKind,
// so the symbol is drawn.
PelyxBadge PelyxBadge::status(std::string text, PelyxBadgeTone tone, const PelyxStatusBadgeOptions& options) {
    return PelyxBadge(StatusKind{std::move(text), options.showsLabel}, tone, options.style);
}

ui::View PelyxBadge::body(ui::Context& cx) const {
    // Must come before the std::get below, which throws for a HiddenKind.
    if (isHidden()) return ui::EmptyView();
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxBadgeStyle capsuleStyle = style_.value_or(PelyxBadgeStyle::solid);
    const CapsuleColors colors = capsuleColors(tone_, capsuleStyle, theme, cx.environment());

    if (const auto* text = std::get_if<TextKind>(&kind_))
        return capsule(ui::Text(text->text), colors, theme)
            .accessibilityLabel(text->accessibilityLabel.value_or(text->text));

    const auto& status = std::get<StatusKind>(kind_);
    // Both conditions count: a style with a hidden label still gives the bare symbol.
    const bool isCapsule = style_.has_value() && status.showsLabel;
    // Inside a solid capsule the symbol takes the label's colour, since its own accent would sit
    // on a fill derived from the same role.
    const ui::Color symbol =
        isCapsule && capsuleStyle == PelyxBadgeStyle::solid ? colors.foreground : symbolColor(tone_, theme);
    ui::View row = ui::HStack(
        ui::VerticalAlignment::center, theme.spacing().xxs,
        {ui::Image::system(std::string(systemImage(tone_))).foregroundStyle(symbol).accessibilityHidden(true),
         ui::when(status.showsLabel, [&] { return ui::Text(status.text); })});
    ui::View look = isCapsule ? capsule(row, colors, theme)
                              : row.font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))
                                    .foregroundStyle(theme.color(PelyxColorToken::textPrimary));
    // The children are ignored and the status text set as the label, which is why it is read even
    // when no Text was built.
    return look.accessibilityElement(ui::AccessibilityChildBehavior::ignore).accessibilityLabel(status.text);
}

ui::View PelyxBadgeOverlayModifier::body(ui::Context&, ui::View content) const {
    const PelyxBadge badge = PelyxBadge::count(count, options);
    if (badge.isHidden()) return content;
    // The overlay lines up the badge's own top and trailing guides with the corner, and both
    // guides are moved to near its centre. For a 21 by 21 badge the top guide is 10.5 - 2 = 8.5
    // and the trailing guide 10.5 + 2 = 12.5, so 8.5 points stick out on each side. fixedSize
    // keeps a small host view from squeezing the text.
    return content.overlay(
        ui::View(badge)
            .fixedSize()
            .alignmentGuide(ui::VerticalAlignment::top,
                            [](const ui::ViewDimensions& d) { return d[ui::VerticalAlignment::center] - 2; })
            .alignmentGuide(ui::HorizontalAlignment::trailing,
                            [](const ui::ViewDimensions& d) { return d[ui::HorizontalAlignment::center] + 2; }),
        ui::Alignment::topTrailing);
}

PelyxBadgeOverlayModifier pelyxBadge(std::int64_t count, const PelyxCountBadgeOptions& options) {
    return {.count = count, .options = options};
}
