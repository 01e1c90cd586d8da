/*
 * Draws a task's steps as timeline rows and failure texts as tinted banners. The row builder puts
 * title, status line and any banner in a text column, then lays the marker and connector over a
 * gap kept free on its leading side, so the text alone decides how tall the row is. Nothing is
 * stored: the views are computed from the step, its place in the list and the theme, so a changed
 * status shows once the row is built again.
 */
#include "DODivadAI/internal/PelyxAgentParts.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/StrokeStyle.h"
#include "Platform/UI/Text.h"

namespace pelyx_ai {

namespace {

// Marker diameter in points. The row also uses it for the width of the marker column and for the
// text's indent, so the three move together when it changes.
constexpr double markerSide = 22;

ui::View markerGlyph(const std::string& symbol, ui::Color color) {
    return ui::Image::system(symbol).font(ui::Font::system(10, ui::FontWeight::heavy)).foregroundStyle(color);
}

// Picks the marker by status. The switch has no default, so a status added to the enum leaves
// `drawn` as a default-constructed view until it gets a case here.
ui::View marker(PelyxAgentStatus status, const ResolvedPelyxTheme& theme) {
    const ui::Color primary = theme.color(PelyxColorToken::primary);
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    ui::View drawn;
    switch (status) {
        case PelyxAgentStatus::pending:
            drawn =
                ui::Circle().strokeBorder(secondary.opacity(0.5), ui::StrokeStyle{.lineWidth = 1.5, .dash = {3, 3}});
            break;
        case PelyxAgentStatus::running:
            // Three layers: a tinted disc, a ring drawn inside the disc's edge, and a dot. At 22
            // points across with a 2-point ring, the 8-point dot keeps (22 - 4 - 8) / 2 = 5 points
            // clear on each side.
            drawn = ui::ZStack({ui::Circle().fill(primary.opacity(theme.isDark() ? 0.3 : 0.16)),
                                ui::Circle().strokeBorder(primary, 2), ui::Circle().fill(primary).frame(8, 8)});
            break;
        case PelyxAgentStatus::succeeded:
            // The frame comes before the background so that the circle fills 22 points instead of
            // hugging the small glyph. The glyph's label colour and the fill must name the same
            // token to stay a matching pair.
            drawn = markerGlyph("checkmark", theme.labelColor(PelyxColorToken::success))
                        .frame(markerSide, markerSide)
                        .background(theme.color(PelyxColorToken::success), ui::Circle());
            break;
        case PelyxAgentStatus::failed:
            drawn = markerGlyph("xmark", theme.labelColor(PelyxColorToken::destructive))
                        .frame(markerSide, markerSide)
                        .background(theme.color(PelyxColorToken::destructive), ui::Circle());
            break;
        case PelyxAgentStatus::cancelled:
            drawn = markerGlyph("minus", secondary)
                        .frame(markerSide, markerSide)
                        .overlay(ui::Circle().strokeBorder(secondary.opacity(0.6), 1.5));
            break;
    }
    // The pending and running shapes have no outer size of their own, so this frame fixes them at
    // the marker's diameter; for the glyph markers it repeats the size they already have.
    return drawn.frame(markerSide, markerSide);
}

// Builds the line under the title from the status label and the trimmed detail. With the label
// "Running" and the detail " 3 files\n" it gives "Running · 3 files"; an absent or blank detail
// gives the label alone, without a dangling separator.
std::string stepSubtitle(const PelyxAgentStep& step) {
    std::string text = label(step.status);
    if (step.detail) {
        if (const std::string detail = fnd::trimmingWhitespaceAndNewlines(*step.detail); !detail.empty())
            text.append(" \u00B7 ").append(detail);
    }
    return text;
}

}  // namespace

// The padding and the full-width frame come before the background, so the tint covers the whole
// width offered and not just the text. The children are ignored for accessibility because the
// label set at the end replaces both icon and message.
ui::View errorBanner(const std::string& message, const ResolvedPelyxTheme& theme) {
    const ui::Color destructive = theme.color(PelyxColorToken::destructive);
    const PelyxSpacing& spacing = theme.spacing();
    return ui::HStack(
               ui::VerticalAlignment::firstTextBaseline, spacing.xs,
               {ui::Image::system("exclamationmark.triangle.fill").font(ui::Font::system(12, ui::FontWeight::semibold)),
                ui::Text(message)
                    .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))
                    .multilineTextAlignment(ui::TextAlignment::leading)})
        .foregroundStyle(destructive)
        .padding(ui::EdgeSet::horizontal, spacing.sm)
        .padding(ui::EdgeSet::vertical, spacing.xs)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .background(destructive.opacity(theme.isDark() ? 0.2 : 0.1),
                    ui::RoundedRectangle(10, ui::RoundedCornerStyle::continuous))
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::error) + ": " + message);
}

ui::View stepRow(const PelyxAgentStep& step, bool isLast, const ResolvedPelyxTheme& theme) {
    const PelyxSpacing& spacing = theme.spacing();
    const bool isRunning = step.status == PelyxAgentStatus::running;
    const ui::View title =
        ui::Text(step.title)
            .font(theme.font(PelyxTextRole::callout)
                      .weight(isRunning ? ui::FontWeight::semibold : ui::FontWeight::medium))
            .foregroundStyle(theme.color(step.status == PelyxAgentStatus::pending ? PelyxColorToken::textSecondary
                                                                                  : PelyxColorToken::textPrimary));
    const ui::View subtitle = ui::Text(stepSubtitle(step))
                                  .font(theme.font(PelyxTextRole::caption))
                                  .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
    // The banner depends on the message alone, not on the status. The closure below dereferences
    // the optional, so it must run only when this is true.
    const bool hasError = step.errorMessage && !step.errorMessage->empty();
    // The space between steps is padding inside the row, not a gap between rows; that lets the
    // connector reach down to the next marker. The last row has no connector and needs no such
    // space.
    const ui::View column =
        ui::VStack(
            ui::HorizontalAlignment::leading, 2,
            {title, subtitle,
             ui::when(hasError,
                      [&] { return errorBanner(*step.errorMessage, theme).padding(ui::EdgeSet::top, spacing.xxs); })})
            .padding(ui::EdgeSet::bottom, isLast ? 0 : spacing.sm)
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
    // The connector takes its colour from the step above it: it turns to the success colour once
    // that step has succeeded, whatever the next one is doing.
    const ui::Color connector = step.status == PelyxAgentStatus::succeeded
                                    ? theme.color(PelyxColorToken::success).opacity(0.55)
                                    : theme.color(PelyxColorToken::separator);
    // The marker column lies over the leading gap of the text column so that the connector
    // runs down the row's whole height, however tall the text makes it.
    const ui::View markers =
        ui::VStack(
            ui::HorizontalAlignment::center, 2,
            {marker(step.status, theme),
             ui::when(!isLast,
                      [&] {
                          // Only the width is fixed. The height stays open, so the capsule takes
                          // what the marker and the 2-point gap leave of the row.
                          return ui::Capsule(ui::RoundedCornerStyle::continuous).fill(connector).frame(2, std::nullopt);
                      })})
            .frame(markerSide, std::nullopt, ui::Alignment::top)
            .accessibilityHidden(true);
    // The order matters here. The leading padding makes room for the markers, the vertical fixed
    // size holds the row at its text's height, and the overlay then measures itself against that
    // result; an overlay added before the padding would cover the title.
    ui::View row = column.padding(ui::EdgeSet::leading, markerSide + spacing.sm)
                       .fixedSize(ui::AxisSet::only(ui::Axis::vertical))
                       .overlay(markers, ui::Alignment::topLeading)
                       .accessibilityElement(ui::AccessibilityChildBehavior::combine);
    return isRunning ? row.accessibilityAddTraits(ui::AccessibilityTraits::updatesFrequently) : row;
}

}  // namespace pelyx_ai
