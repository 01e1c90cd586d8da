/*
 * Builds the chart card: a header with the title and the values at the selected x, the plot with
 * an optional overlay, and a text summary. The points are sanitized once in the constructor, and
 * the header, plot and summary all read that one list. A selection made in the plot goes through a
 * callback into the caller's binding or the view's own state, and on the next pass body reads it
 * back to update both the header and the plot.
 */
#include "DODivadData/PelyxChart.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadData/internal/PelyxChartPlot.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace {

// "Revenue" with "EUR" gives "Revenue (EUR)"; either one alone stands by itself. An empty unit
// counts as none, which avoids a bare "()", and with neither the result is empty and the header
// leaves the line out.
std::string subtitle(const std::optional<std::string>& yTitle, const std::optional<std::string>& unit) {
    const bool hasUnit = unit && !unit->empty();
    if (yTitle && hasUnit) return *yTitle + " (" + *unit + ")";
    if (yTitle) return *yTitle;
    return hasUnit ? *unit : std::string();
}

// The theme is held by reference, so an Environment must not outlive the local theme in body that
// it is built from; the locale and time zone are stored as copies.
struct Environment {
    const ResolvedPelyxTheme& theme;
    fnd::Locale locale;
    std::string timeZone;
};

ui::View header(const ui::Text& title, const std::string& subtitleText, const std::optional<PelyxChartReadout>& readout,
                const std::optional<std::string>& unit, const Environment& env) {
    const ResolvedPelyxTheme& theme = env.theme;
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    ui::View titleBlock = ui::VStack(ui::HorizontalAlignment::leading, 2,
                                     {ui::View(title)
                                          .font(theme.font(PelyxTextRole::headline))
                                          .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                          .accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
                                      ui::when(!subtitleText.empty(), [&] {
                                          return ui::Text(subtitleText)
                                              .font(theme.font(PelyxTextRole::caption))
                                              .foregroundStyle(secondary)
                                              .accessibilityHidden(true);
                                      })});
    ui::View readoutBlock;
    // Without a readout the block stays a default view, and the title keeps its place on the
    // leading side.
    if (readout) {
        std::vector<ui::View> rows;
        // One row for each value at the selected x. The series name appears only where the point
        // has one, and the row takes the point's id, so its identity follows the data and not its
        // position.
        for (const PelyxChartPoint& point : readout->values) {
            rows.push_back(ui::HStack(ui::VerticalAlignment::firstTextBaseline, theme.spacing().xxs,
                                      {ui::when(point.series.has_value(),
                                                [&] {
                                                    return ui::Text(*point.series)
                                                        .font(theme.font(PelyxTextRole::caption))
                                                        .foregroundStyle(secondary);
                                                }),
                                       ui::Text(PelyxChartLogic::formattedValue(point.value, unit, env.locale))
                                           .font(theme.font(PelyxTextRole::headline).monospacedDigit())
                                           .foregroundStyle(theme.color(PelyxColorToken::textPrimary))})
                               .id(point.id));
        }
        // The x label is added once, below the values, because they all belong to the same x.
        rows.push_back(ui::Text(readout->x.label(env.locale, env.timeZone))
                           .font(theme.font(PelyxTextRole::caption))
                           .foregroundStyle(secondary));
        // Combining the children lets assistive technology read the values and their x as one
        // element instead of piece by piece.
        readoutBlock = ui::VStack(ui::HorizontalAlignment::trailing, 2, std::move(rows))
                           .lineLimit(1)
                           .accessibilityElement(ui::AccessibilityChildBehavior::combine);
    }
    return ui::HStack(ui::VerticalAlignment::top, theme.spacing().sm,
                      {titleBlock, ui::Spacer(theme.spacing().xs), readoutBlock});
}

// Turning the summary off hides it only from sight: a clear strip one point high still carries the
// text as its accessibility label.
ui::View summaryRow(const std::string& text, bool showsSummary, const ResolvedPelyxTheme& theme) {
    if (!showsSummary)
        return ui::Color::clear.frame(std::nullopt, 1)
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityLabel(text);
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().xs,
                      {ui::Rectangle()
                           .fill(theme.color(PelyxColorToken::separator).opacity(0.7))
                           .frame(std::nullopt, 1)
                           .accessibilityHidden(true),
                       ui::Text(text)
                           .font(theme.font(PelyxTextRole::caption))
                           .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                           .fixedSize(ui::AxisSet::only(ui::Axis::vertical))});
}

// The order of the modifiers matters: the inner padding comes before the surface, so the capsule
// encloses it, while the last padding comes after and keeps the capsule away from the plot's
// edges.
ui::View accessory(const std::optional<ui::View>& overlay, const ResolvedPelyxTheme& theme) {
    if (!overlay) return ui::View();
    return overlay->padding(ui::EdgeSet::horizontal, theme.spacing().xs)
        .padding(ui::EdgeSet::vertical, theme.spacing().xxs)
        .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), ui::Capsule(ui::RoundedCornerStyle::continuous)))
        .padding(theme.spacing().xs);
}

}  // namespace

// The sanitized points are kept behind a shared pointer to const, so body can hand them to the
// plot on each pass without copying the list, and nobody can change them afterwards.
PelyxChart::PelyxChart(ui::LocalizedStringKey title, std::vector<PelyxChartPoint> points, Options options)
    : title_(ui::Text(title)),
      points_(std::make_shared<const std::vector<PelyxChartPoint>>(PelyxChartLogic::sanitized(std::move(points)))),
      options_(std::move(options)) {}

ui::View PelyxChart::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const Environment env{theme, cx.environment().get<ui::LocaleKey>(), cx.environment().get<ui::TimeZoneKey>()};
    ui::State<std::optional<PelyxChartX>> own = cx.state<std::optional<PelyxChartX>>("selection", std::nullopt);
    const std::optional<ui::Binding<std::optional<PelyxChartX>>> binding = options_.selection;
    // A binding that holds nothing falls back to the view's own state. That state is written only
    // when there is no binding, so the two do not compete for the same selection.
    std::optional<PelyxChartX> selection = binding ? binding->get() : std::nullopt;
    if (!selection) selection = own.get();
    // Captures by value because the plot can call this on a later gesture, when body has returned
    // and its locals are gone. Passing nullopt clears the selection.
    const auto select = [binding, own](std::optional<PelyxChartX> x) {
        if (binding)
            binding->set(x);
        else
            own.set(x);
    };

    std::vector<ui::View> content{header(title_, subtitle(options_.yAxisTitle, options_.unit),
                                         PelyxChartLogic::readout(*points_, selection), options_.unit, env)};
    // Without points the card keeps its header but shows a placeholder in place of the plot, and
    // neither the overlay nor the summary is added.
    if (points_->empty()) {
        content.push_back(ui::ContentUnavailableView(PelyxL10n::string(PelyxL10n::Key::noData), "chart.xyaxis.line"));
    } else {
        ui::View plot = pelyxChartPlot({.points = points_,
                                        .kind = options_.kind,
                                        .xTitle = options_.xAxisTitle.value_or(""),
                                        .yTitle = options_.yAxisTitle.value_or(""),
                                        .unit = options_.unit,
                                        .locale = env.locale,
                                        .timeZone = env.timeZone,
                                        .theme = theme,
                                        .selection = selection,
                                        .select = select,
                                        .title = title_});
        // The overlay is attached after the frame, so it aligns with the corner of the sized plot
        // area, which is 220 points high by preference and stays between 180 and 260.
        content.push_back(plot.frame({.minHeight = 180, .idealHeight = 220, .maxHeight = 260})
                              .overlay(accessory(options_.overlay, theme), ui::Alignment::topTrailing));
        content.push_back(
            summaryRow(PelyxChartLogic::accessibilitySummary(*points_, options_.unit, env.locale, env.timeZone),
                       options_.showsSummary, theme));
    }
    // Padding goes before the surface, so that the background also covers the margin around the
    // content.
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().sm, std::move(content))
        .padding(theme.spacing().md)
        .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large)));
}
