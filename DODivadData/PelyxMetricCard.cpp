/*
 * Draws one metric as a card: a header row above content chosen by the load state. body resolves
 * theme and locale once and hands them down to free functions that each build one piece. Loaded
 * and loading states share loadedContent, the latter with placeholder figures redacted, so both
 * use the same layout code. Inside it, the value row comes first, then a sparkline if there are
 * points, then the change chip with its period. Each state also settles what is spoken, since
 * symbols and placeholders would read badly on their own.
 */
#include "DODivadData/PelyxMetricCard.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxIconTile.h"
#include "DODivadComponents/PelyxTintedSwatch.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadData/PelyxMetricFormatter.h"
#include "DODivadData/PelyxSparkline.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/ViewThatFits.h"

namespace {

// Background fills the chip's capsule, foreground colours its text and accent its trend symbol.
struct ChipColors {
    ui::Color background;
    ui::Color foreground;
    ui::Color accent;
};

ChipColors chipColors(PelyxColorToken role, const ResolvedPelyxTheme& theme) {
    // Only these two roles carry a judgement and get a tinted swatch. Any other role falls through
    // to a faint wash of the text colour, which keeps the chip neutral.
    if (role == PelyxColorToken::success || role == PelyxColorToken::destructive) {
        const PelyxTintedSwatch swatch(role, theme, 0.18);
        return {swatch.background, swatch.foreground, swatch.accent};
    }
    return {theme.color(PelyxColorToken::textPrimary).opacity(0.08), theme.color(PelyxColorToken::textPrimary),
            theme.color(PelyxColorToken::textSecondary)};
}

ui::View valueRow(const std::string& value, const std::optional<std::string>& unit, const ResolvedPelyxTheme& theme) {
    // A long value shrinks to as little as 60 percent of its size before it is cut off; the unit
    // keeps its size. Monospaced digits keep the width steady when the number changes.
    return ui::HStack(ui::VerticalAlignment::firstTextBaseline, theme.spacing().xxs,
                      {ui::Text(value)
                           .font(theme.font(PelyxTextRole::largeTitle).monospacedDigit())
                           .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                           .lineLimit(1)
                           .minimumScaleFactor(0.6),
                       ui::when(unit && !unit->empty(), [&] {
                           return ui::Text(*unit)
                               .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
                               .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                               .lineLimit(1);
                       })});
}

ui::View periodText(const std::optional<std::string>& period, int lines, const ResolvedPelyxTheme& theme) {
    // An empty view stands in for a missing period, so callers can place the result without
    // checking.
    if (!period || period->empty()) return ui::View();
    ui::View text = ui::Text(*period)
                        .font(theme.font(PelyxTextRole::caption))
                        .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                        .lineLimit(lines);
    // A fixed vertical size gives the wrapped text its full height, so a tight layout cannot
    // squeeze it back to one line.
    return lines >= 2 ? text.fixedSize(ui::AxisSet::only(ui::Axis::vertical)) : text;
}

ui::View changeLine(const PelyxMetric& metric, const fnd::Locale& locale, const ResolvedPelyxTheme& theme) {
    const std::optional<std::string> text =
        metric.change ? PelyxMetricFormatter::change(*metric.change, locale) : std::nullopt;
    // Covers both a metric without a change and one the formatter gives no text for; the period
    // then stands alone. Past this line metric.change is known to hold a value, which the
    // dereferences below rely on.
    if (!text) return periodText(metric.period, 1, theme);
    const PelyxTrend trend = PelyxMetricFormatter::trend(*metric.change);
    // Direction and judgement are separate: the trend alone picks the symbol, while trend and tone
    // together pick the colour. A rise can thus be coloured differently for revenue than for an
    // error rate.
    const ChipColors colors = chipColors(PelyxMetricFormatter::colorRole(trend, metric.tone), theme);
    // No period is passed because it has its own text beside the chip and would otherwise be
    // spoken twice. Without a description the visible text is spoken.
    const std::string spoken =
        PelyxMetricFormatter::accessibilityDescription(*metric.change, std::nullopt, locale).value_or(*text);
    // The fixed size holds the chip at its natural width, so a narrow card moves or wraps the
    // period and leaves the figure whole. Accessibility ignores the symbol and text and reads the
    // single spoken label.
    const ui::View chip =
        ui::HStack(ui::VerticalAlignment::center, 3,
                   {ui::Image::system(std::string(PelyxTrends::symbolName(trend)))
                        .font(ui::Font::caption2.weight(ui::FontWeight::bold))
                        .foregroundStyle(colors.accent),
                    ui::Text(*text)
                        .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold).monospacedDigit())
                        .foregroundStyle(colors.foreground)})
            .lineLimit(1)
            .fixedSize()
            .padding(ui::EdgeSet::horizontal, 7)
            .padding(ui::EdgeSet::vertical, 3)
            .background(colors.background, ui::Capsule(ui::RoundedCornerStyle::continuous))
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityLabel(spoken);
    // The first child that fits the width is used, so the order matters: one row with a one-line
    // period, else the period below the chip on up to two lines. The last child also serves when
    // neither fits.
    return ui::ViewThatFits(
        ui::AxisSet::only(ui::Axis::horizontal),
        {ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs, {chip, periodText(metric.period, 1, theme)}),
         ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().xxs,
                    {chip, periodText(metric.period, 2, theme)})});
}

ui::View loadedContent(const PelyxMetric& metric, const fnd::Locale& locale, const ResolvedPelyxTheme& theme) {
    // An empty result drops the sparkline row altogether, so no 30-point gap is left between value
    // and change.
    const std::vector<ui::Point> points = PelyxMetricFormatter::sparklinePoints(metric.sparkline);
    return ui::VStack(
        ui::HorizontalAlignment::leading, theme.spacing().xs,
        {valueRow(PelyxMetricFormatter::value(metric.value, metric.fractionDigits, locale), metric.unit, theme),
         ui::when(!points.empty(),
                  [&] {
                      return ui::View(PelyxSparkline{.points = points, .color = theme.color(PelyxColorToken::primary)})
                          .frame(std::nullopt, 30)
                          .padding(ui::EdgeSet::vertical, 2)
                          .accessibilityHidden(true);
                  }),
         changeLine(metric, locale, theme)});
}

ui::View failureContent(const std::string& message, const std::function<void()>& onRetry,
                        const ResolvedPelyxTheme& theme) {
    // The message's minimum height equals the tile's 28 points, so a single line sits centred
    // beside the tile, while a longer message grows downward from the top alignment.
    return ui::VStack(
        ui::HorizontalAlignment::leading, theme.spacing().sm,
        {ui::HStack(ui::VerticalAlignment::top, theme.spacing().xs,
                    {ui::View(PelyxIconTile("exclamationmark.triangle.fill", PelyxBadgeTone::critical, 28))
                         .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                         .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::error)),
                     ui::Text(message.empty() ? PelyxL10n::string(PelyxL10n::Key::errorTitle) : message)
                         .font(theme.font(PelyxTextRole::callout))
                         .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                         .frame({.minHeight = 28})}),
         ui::when(bool(onRetry), [&] {
             return ui::View(PelyxButton(PelyxL10n::string(PelyxL10n::Key::retry), onRetry,
                                         {.systemImage = "arrow.clockwise", .size = PelyxControlSize::small}));
         })});
}

}  // namespace

PelyxMetricCard::PelyxMetricCard(ui::LocalizedStringKey title, PelyxLoadState<PelyxMetric> state, Options options)
    : title_(ui::Text(title)), state_(std::move(state)), options_(std::move(options)) {}

// These figures only give the redacted bars plausible widths. With no sparkline set, the loading
// card leaves that row out.
PelyxMetric PelyxMetricCard::loadingPlaceholder() {
    return {.value = 1234.5, .unit = "\u2014", .change = 0.123, .period = "\u2014 \u2014 \u2014 \u2014"};
}

ui::View PelyxMetricCard::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const fnd::Locale locale = cx.environment().get<ui::LocaleKey>();
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const ui::View header = ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs,
                                       {ui::View(title_)
                                            .font(ui::Font::caption.weight(ui::FontWeight::semibold))
                                            .textCase(ui::TextCase::uppercase)
                                            .tracking(0.6)
                                            .foregroundStyle(secondary)
                                            .lineLimit(2),
                                        ui::Spacer(), ui::when(options_.systemImage.has_value(), [&] {
                                            return ui::Image::system(*options_.systemImage)
                                                .font(ui::Font::footnote.weight(ui::FontWeight::semibold))
                                                .foregroundStyle(secondary)
                                                .accessibilityHidden(true);
                                        })});

    // Starts as an empty view, so a state that assigns nothing here would leave the card with only
    // its header.
    ui::View content;
    switch (state_.kind()) {
        case PelyxLoadState<PelyxMetric>::Case::idle:
            // The label replaces the placeholder mark, which would mean little when spoken.
            content = valueRow(PelyxMetricFormatter::placeholder, std::nullopt, theme)
                          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                          .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::noData));
            break;
        case PelyxLoadState<PelyxMetric>::Case::loading:
            // The figures are invented, so accessibility must ignore the children and say that the
            // card is loading.
            content = loadedContent(loadingPlaceholder(), locale, theme)
                          .redacted()
                          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                          .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::loading));
            break;
        case PelyxLoadState<PelyxMetric>::Case::loaded:
            // Dereferencing relies on the loaded case holding a value. Combining the children
            // reads value, unit, change and period as one element; the sparkline stays out because
            // it is hidden.
            content = loadedContent(*state_.value(), locale, theme)
                          .accessibilityElement(ui::AccessibilityChildBehavior::combine);
            break;
        case PelyxLoadState<PelyxMetric>::Case::empty:
            content = ui::Text(PelyxL10n::string(PelyxL10n::Key::noData))
                          .font(theme.font(PelyxTextRole::body))
                          .foregroundStyle(secondary);
            break;
        case PelyxLoadState<PelyxMetric>::Case::failed:
            // Relies on the failed case holding a message. An empty one is replaced by the kit's
            // error title in failureContent.
            content = failureContent(*state_.failureMessage(), options_.onRetry, theme);
            break;
    }
    // The order counts: the frame first widens to the space offered, then the padding goes around
    // it, and the surface comes last so that it covers both.
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().xs, {header, content})
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .padding(theme.spacing().md)
        .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large)));
}
