/*
 * Lays search results out as a lazy, scrolling column of buttons. `body` works out what the rows
 * share (theme, line limit, separator indent) and captures it in `entry`, which `ForEach` calls
 * with a result; `entry` gets the line from `row` and adds a separator beneath it. Identity,
 * selection and the last-row test all go by `id`, so ids must be unique: two results sharing the
 * selected id would both look selected. A tap travels from the row's button to the caller's
 * callback, and the new selection comes back with the next list.
 */
#include "DODivadMaps/PelyxMapResultList.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

// Used for the tile's frame and for the separator indent in `body`, so that the two stay in step.
constexpr double tileSide = 38;

// The glyph is decoration and hidden from assistive technologies; combining the children leaves
// one element that reads the message.
ui::View emptyState(const ResolvedPelyxTheme& theme) {
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const ui::View tile = ui::Image::system("magnifyingglass")
                              .font(ui::Font::system(20, ui::FontWeight::medium))
                              .foregroundStyle(secondary)
                              .frame(48, 48)
                              .background(ui::Circle().fill(secondary.opacity(0.12)))
                              .accessibilityHidden(true);
    return ui::VStack(ui::HorizontalAlignment::center, theme.spacing().xs,
                      {tile, ui::Text(PelyxL10n::string(PelyxL10n::Key::noResults))
                                 .font(theme.font(PelyxTextRole::callout))
                                 .foregroundStyle(secondary)})
        .frame({.maxWidth = ui::infinity})
        .padding(ui::EdgeSet::vertical, theme.spacing().md)
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// Builds one tappable line without its separator, which `entry` adds outside the button so that it
// is not part of the tap area.
ui::View row(const PelyxMapResult& result, bool isSelected, const ResolvedPelyxTheme& theme,
             std::optional<int> lineLimit, const std::function<void(const PelyxMapResult&)>& onSelect) {
    const ui::Color primary = theme.color(PelyxColorToken::primary);
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const double tint = theme.isDark() ? 0.26 : 0.13;
    // The selected tile is filled with the opaque primary colour, so its glyph switches to the
    // label colour meant for that fill; a primary glyph would vanish on it.
    const ui::View tile = ui::Image::system(result.systemImage)
                              .font(ui::Font::system(16, ui::FontWeight::semibold))
                              .foregroundStyle(isSelected ? theme.labelColor(PelyxColorToken::primary) : primary)
                              .frame(tileSide, tileSide)
                              .background(ui::RoundedRectangle(11, ui::RoundedCornerStyle::continuous)
                                              .fill(primary.opacity(isSelected ? 1.0 : tint)))
                              .accessibilityHidden(true);
    std::vector<ui::View> texts{ui::Text(result.title)
                                    .font(theme.font(PelyxTextRole::body).weight(ui::FontWeight::medium))
                                    .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                    .lineLimit(lineLimit)};
    if (result.subtitle)
        texts.push_back(ui::Text(*result.subtitle)
                            .font(theme.font(PelyxTextRole::caption))
                            .foregroundStyle(secondary)
                            .lineLimit(lineLimit));
    // The spacer pushes whatever is appended after it, the detail and the checkmark, to the
    // trailing edge and keeps at least `xs` between them and the texts.
    std::vector<ui::View> line{tile,
                               ui::VStack(ui::HorizontalAlignment::leading, 2, std::move(texts))
                                   .multilineTextAlignment(ui::TextAlignment::leading),
                               ui::Spacer(theme.spacing().xs)};
    // The higher layout priority gives the detail its width first, so a long title wraps or
    // truncates before a distance does.
    if (result.detail && !result.detail->empty())
        line.push_back(ui::Text(*result.detail)
                           .font(theme.font(PelyxTextRole::callout))
                           .monospacedDigit()
                           .foregroundStyle(secondary)
                           .lineLimit(1)
                           .layoutPriority(1));
    // Hidden from assistive technologies because the selected trait added at the end already tells
    // them.
    if (isSelected)
        line.push_back(ui::Image::system("checkmark")
                           .font(ui::Font::system(13, ui::FontWeight::bold))
                           .foregroundStyle(primary)
                           .accessibilityHidden(true));
    // An unselected row keeps the same background at opacity 0, so selecting changes a value and
    // not the structure of the view.
    const double highlight = isSelected ? (theme.isDark() ? 0.18 : 0.09) : 0;
    // The content shape comes after the paddings and the stretched frame, so the clear areas, such
    // as the spacer's gap, take taps too.
    const ui::View label =
        ui::HStack(ui::VerticalAlignment::center, theme.spacing().sm, std::move(line))
            .padding(ui::EdgeSet::vertical, theme.spacing().xs)
            .padding(ui::EdgeSet::horizontal, theme.spacing().xs)
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
            .background(ui::RoundedRectangle(14, ui::RoundedCornerStyle::continuous).fill(primary.opacity(highlight)))
            .contentShape(ui::Rectangle());
    // The action runs long after this function returns, so it holds its own copies of the callback
    // and the result.
    ui::View button = ui::Button(label,
                                 [onSelect, result] {
                                     // Calling an empty `std::function` would throw, so a list
                                     // made without a callback ignores taps.
                                     if (onSelect) onSelect(result);
                                 })
                          .buttonStyle(ui::PlainButtonStyle{})
                          .modifier(pelyxHitTarget())
                          .accessibilityElement(ui::AccessibilityChildBehavior::combine);
    return isSelected ? button.accessibilityAddTraits(ui::AccessibilityTraits::isSelected) : button;
}

}  // namespace

PelyxMapResultList::PelyxMapResultList(std::vector<PelyxMapResult> results, std::optional<std::string> selection,
                                       std::function<void(const PelyxMapResult&)> onSelect)
    : results_(std::move(results)), selection_(std::move(selection)), onSelect_(std::move(onSelect)) {}

ui::View PelyxMapResultList::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Must come before `results_.back()` below, which needs a non-empty vector.
    if (results_.empty()) return emptyState(theme);
    // Relies on the type sizes being ordered, with the accessibility sizes from `accessibility1`
    // upward.
    const bool isAccessibilitySize =
        cx.environment().get<ui::DynamicTypeSizeKey>() >= ui::DynamicTypeSize::accessibility1;
    const std::optional<int> lineLimit = isAccessibilitySize ? std::nullopt : std::optional<int>(2);
    const std::string lastId = results_.back().id;
    // Adds up what precedes the texts in `row`: leading padding, tile and stack spacing. With `xs`
    // 8 and `sm` 12 it would be 8 + 38 + 12 = 58. A change to those paddings in `row` must be
    // repeated here.
    const double indent = theme.spacing().xs + tileSide + theme.spacing().sm;
    const ui::Color separator = theme.color(PelyxColorToken::separator);
    // Local copies let the closure capture values instead of `this`, since a lazy stack may build
    // rows after this component is gone.
    const std::optional<std::string> selection = selection_;
    const auto onSelect = onSelect_;
    const auto entry = [theme, lineLimit, lastId, indent, separator, selection,
                        onSelect](const PelyxMapResult& result) {
        // With no selection, or with an id that is not among the results, no row is marked.
        const bool isSelected = selection && *selection == result.id;
        ui::View line = row(result, isSelected, theme, lineLimit, onSelect);
        // The closure receives a result and no index, so the last row is recognised by its id.
        if (result.id == lastId) return line;
        return ui::View(ui::VStack(
            ui::HorizontalAlignment::leading, 0,
            {line, ui::Rectangle().fill(separator).frame(std::nullopt, 0.5).padding(ui::EdgeSet::leading, indent)}));
    };
    return ui::ScrollView(
               ui::LazyVStack(ui::HorizontalAlignment::leading, 0, {ui::ForEach(results_, &PelyxMapResult::id, entry)}))
        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::results));
}
