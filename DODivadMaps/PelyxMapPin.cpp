/*
 * Builds a pin's view in one pass from content, theme and text size. `body` resolves the theme,
 * scales one side length, and hands both to `clusterBody` for a cluster or to `markerBody`
 * otherwise. The paddings, tail and minimum frame are fractions of that side, while border widths
 * and shadow radii are fixed points. The selected pin's title is overlaid next, and the
 * accessibility element is applied last so that it covers the finished pin.
 */
#include "DODivadMaps/PelyxMapPin.h"

#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadMaps/PelyxMapPinFormatting.h"
#include "DODivadMaps/PelyxMapPinLayout.h"
#include "DODivadMaps/PelyxMapPinShape.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

constexpr double baseSide = 32;
constexpr double titleGap = 6;

// Needs a symbol or a text: when `asSymbol()` is null, `asText()` is dereferenced unchecked.
// `body` keeps to this by sending clusters to `clusterBody`.
ui::View markerBody(const PelyxMapPinContent& content, double side, const ui::Color& tint, const ui::Color& label,
                    bool isSelected, ui::Font font) {
    const ui::View glyph = content.asSymbol()
                               ? ui::View(ui::Image::system(content.asSymbol()->name))
                               : ui::Text(PelyxMapPinFormatting::markerText(content.asText()->text)).lineLimit(1);
    // The same tail height goes into the shape and into the bottom padding below, which keeps the
    // glyph centred in the bubble instead of in bubble plus tail. A side of 32 gives 7.68 points.
    const double tail = PelyxMapPinLayout::tailHeight(side);
    const PelyxMapPinShape shape(tail);
    // Beneath: a soft ground shadow, the bubble with its drop shadow, a border in the label
    // colour, and the bubble again over the border's inner half.
    const ui::View ground =
        ui::Ellipse()
            .fill(ui::Color::black.opacity(0.22))
            .frame(0.42 * side, 0.14 * side)
            .blur(1.5)
            .offset(0, 0.06 * side)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::bottom});
    const ui::View bubble = isSelected ? shape.fill(tint).shadow(ui::Color::black.opacity(0.3), 5, 0, 3)
                                       : shape.fill(tint).shadow(ui::Color::black.opacity(0.2), 3, 0, 2);
    // A stroke straddles its outline, and this outline has two overlapping subpaths, so their seam
    // is stroked too. The last fill in the stack hides the seam and the inner half, leaving 1
    // point of a 2-point border visible, or 1.25 when selected.
    const ui::View border = shape.stroke(label, isSelected ? 2.5 : 2);
    // The horizontal padding comes before the minimum frame, so a short glyph stays in a circle
    // and a wider text stretches it to a capsule. At side 32 that happens once the glyph exceeds
    // 32 - 2 * 8.96 = 14.08 points. The tail padding follows the frame, giving the background 32
    // by 39.68 points, from which the shape takes the tail off again.
    return glyph.font(font)
        .foregroundStyle(label)
        .padding(ui::EdgeSet::horizontal, 0.28 * side)
        .frame({.minWidth = side, .minHeight = side})
        .padding(ui::EdgeSet::bottom, tail)
        .background(ui::ZStack({ground, bubble, border, shape.fill(tint)}));
}

// The inner background draws the capsule with its border inside the edge, so no second fill is
// needed as in `markerBody`. The outer padding then makes room for the translucent halo: at side
// 32 it adds 5.76 points on each edge.
ui::View clusterBody(const PelyxMapPinContent::Cluster& cluster, double side, const ui::Color& tint,
                     const ui::Color& label, ui::Font font, const fnd::Locale& locale) {
    const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
    return ui::Text(PelyxMapPinFormatting::clusterText(cluster.count, cluster.cap, locale))
        .lineLimit(1)
        .monospacedDigit()
        .font(font)
        .foregroundStyle(label)
        .padding(ui::EdgeSet::horizontal, 0.22 * side)
        .frame({.minWidth = side, .minHeight = side})
        .background(ui::ZStack(
            {capsule.fill(tint).shadow(ui::Color::black.opacity(0.2), 3, 0, 2), capsule.strokeBorder(label, 2)}))
        .padding(0.18 * side)
        .background(capsule.fill(tint.opacity(0.3)));
}

// Made to be overlaid with bottom alignment. Its bottom guide is moved to `titleGap` above its own
// top, so aligning the two bottoms hangs the label under the pin. `fixedSize` stops the pin's
// narrow width from squeezing the title.
ui::View titleLabel(const std::string& title, const ResolvedPelyxTheme& theme) {
    return ui::Text(title)
        .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))
        .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
        .multilineTextAlignment(ui::TextAlignment::center)
        .lineLimit(2)
        .padding(ui::EdgeSet::horizontal, theme.spacing().xs)
        .padding(ui::EdgeSet::vertical, theme.spacing().xxs)
        .modifier(pelyxOpaqueSurface(ui::Capsule(ui::RoundedCornerStyle::continuous), PelyxSurfaceElevation::raised))
        .fixedSize()
        .alignmentGuide(ui::VerticalAlignment::bottom,
                        [](const ui::ViewDimensions& d) { return d[ui::VerticalAlignment::top] - titleGap; });
}

}  // namespace

PelyxMapPin::PelyxMapPin(PelyxMapPinContent content, std::optional<std::string> title, PelyxColorToken tint,
                         bool isSelected)
    : content_(std::move(content)), title_(std::move(title)), tint_(tint), isSelected_(isSelected) {}

PelyxMapPin PelyxMapPin::cluster(int count, int cap, std::optional<std::string> title, PelyxColorToken tint,
                                 bool isSelected) {
    return PelyxMapPin(PelyxMapPinContent::cluster(count, cap), std::move(title), tint, isSelected);
}

ui::View PelyxMapPin::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Scaled with the caption style so that the bubble grows along with the text inside it.
    const double base =
        ui::scaledMetric(baseSide, ui::TextStyle::caption, cx.environment().get<ui::DynamicTypeSizeKey>());
    // Selection enlarges the side itself instead of scaling the drawn view, so layout sees the
    // larger pin: 32 becomes 41.6.
    const double side = base * (isSelected_ ? PelyxMapPinLayout::selectedScale : 1);
    const ui::Color tint = theme.color(tint_);
    const ui::Color label = theme.labelColor(tint_);
    ui::View pin;
    if (const auto* cluster = content_.asCluster()) {
        const ui::Font font = isSelected_ ? theme.font(PelyxTextRole::headline)
                                          : theme.font(PelyxTextRole::caption).weight(ui::FontWeight::bold);
        pin = clusterBody(*cluster, side, tint, label, font, fnd::Locale::current());
    } else {
        const ui::Font font = isSelected_ ? theme.font(PelyxTextRole::headline)
                                          : theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold);
        pin = markerBody(content_, side, tint, label, isSelected_, font);
    }
    // Being an overlay, the title leaves the pin's layout size alone, and showing it does not
    // shift the bubble.
    if (isSelected_ && title_ && !title_->empty()) pin = pin.overlay(titleLabel(*title_, theme), ui::Alignment::bottom);
    // The children are ignored in favour of one label built from the content and title. The title
    // is therefore passed even when it is not drawn, and a drawn one is not read twice.
    pin = pin.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
              .accessibilityLabel(PelyxMapPinFormatting::accessibilityLabel(content_, title_));
    return isSelected_ ? pin.accessibilityAddTraits(ui::AccessibilityTraits::isSelected) : pin;
}
