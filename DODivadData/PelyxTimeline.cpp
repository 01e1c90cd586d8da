/*
 * Builds the view of a timeline from its events. The body reads the theme, calendar, locale and
 * text size from the environment once, lets PelyxTimelineLogic sort and group the events, and
 * hands the shared values down in one context to a view per day, which builds a row per event. A
 * row sets time, marker and text side by side. Its text block carries the spoken label for the
 * whole row, so the time column and the marker are hidden from accessibility.
 */
#include "DODivadData/PelyxTimeline.h"

#include "DODivadComponents/PelyxIconTile.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace {

// Width of the marker column, and also the height of the time and the least height of the title,
// so that one-line texts centre on the marker.
constexpr double markerSide = 28;

// The first three members refer to locals of the body, so a context must not outlive that call or
// be stored in a view.
struct RowContext {
    const ResolvedPelyxTheme& theme;
    const fnd::Calendar& calendar;
    const fnd::Locale& locale;
    bool accessibilitySize;
    double timeColumnWidth;
};

// A tone without a color role takes the secondary text color.
ui::Color toneColor(PelyxBadgeTone tone, const ResolvedPelyxTheme& theme) {
    const std::optional<PelyxColorToken> toneRole = role(tone);
    return theme.color(toneRole.value_or(PelyxColorToken::textSecondary));
}

// The 12-point ring is framed to the full marker side, so rows with and without an icon keep the
// same column width and their lines stay in one vertical line.
ui::View marker(const PelyxTimelineEvent& event, bool isLast, const RowContext& c) {
    ui::View symbol = event.systemImage ? ui::View(PelyxIconTile(*event.systemImage, event.tone, markerSide))
                                        : ui::Circle()
                                              .strokeBorder(toneColor(event.tone, c.theme), 2.5)
                                              .frame(12, 12)
                                              .frame(markerSide, markerSide);
    return ui::VStack(ui::HorizontalAlignment::center, c.theme.spacing().xxs,
                      {symbol, ui::when(!isLast,
                                        [&] {
                                            // Only the width is fixed; the open height lets the
                                            // line stretch with the row's text.
                                            return ui::Capsule(ui::RoundedCornerStyle::continuous)
                                                .fill(c.theme.color(PelyxColorToken::separator))
                                                .frame(2, std::nullopt);
                                        })})
        .frame(markerSide, std::nullopt)
        .padding(ui::EdgeSet::bottom, isLast ? 0 : c.theme.spacing().xxs)
        .accessibilityHidden(true);
}

ui::View row(const PelyxTimelineEvent& event, bool isLast, const RowContext& c) {
    const ResolvedPelyxTheme& theme = c.theme;
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const std::string time = PelyxTimelineLogic::timeText(event.date, c.calendar, c.locale);
    // Guards the dereference of the detail below, and keeps an empty detail from adding a blank
    // line.
    const bool hasDetail = event.detail && !event.detail->empty();
    const std::string spoken = PelyxTimelineLogic::spokenLabel(time, event.title, event.detail);

    ui::View title = ui::Text(event.title)
                         .font(theme.font(PelyxTextRole::body).weight(ui::FontWeight::medium))
                         .foregroundStyle(theme.color(PelyxColorToken::textPrimary));
    // At accessibility sizes the time stands above the title, so the title no longer has to centre
    // on the marker.
    if (!c.accessibilitySize) title = title.frame({.minHeight = markerSide, .alignment = ui::Alignment::leading});
    ui::View text =
        ui::VStack(
            ui::HorizontalAlignment::leading, 2,
            {ui::when(
                 c.accessibilitySize,
                 [&] { return ui::Text(time).font(theme.font(PelyxTextRole::caption)).foregroundStyle(secondary); }),
             title,
             ui::when(
                 hasDetail,
                 [&] {
                     return ui::Text(*event.detail).font(theme.font(PelyxTextRole::callout)).foregroundStyle(secondary);
                 })})
            .padding(ui::EdgeSet::bottom, isLast ? 0 : theme.spacing().md)
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .accessibilityLabel(spoken);
    // The fixed width keeps the markers of all rows aligned. A time too long for it shrinks to as
    // little as 80 percent instead of wrapping.
    ui::View timeColumn = ui::when(!c.accessibilitySize, [&] {
        return ui::Text(time)
            .font(theme.font(PelyxTextRole::caption).monospacedDigit())
            .foregroundStyle(secondary)
            .lineLimit(1)
            .minimumScaleFactor(0.8)
            .frame(c.timeColumnWidth, markerSide, ui::Alignment::trailing)
            .accessibilityHidden(true);
    });
    // The row keeps its ideal height rather than taking whatever is offered, which the open-ended
    // connecting line would otherwise fill.
    return ui::HStack(ui::VerticalAlignment::top, theme.spacing().sm, {timeColumn, marker(event, isLast, c), text})
        .fixedSize(ui::AxisSet::only(ui::Axis::vertical))
        .id(event.id);
}

ui::View day(const PelyxTimelineDay& day, const RowContext& c) {
    const ResolvedPelyxTheme& theme = c.theme;
    // The title's higher layout priority gives it its width first; the rule takes what is left,
    // down to 12 points.
    const ui::View header = ui::HStack(ui::VerticalAlignment::center, theme.spacing().sm,
                                       {ui::Text(PelyxTimelineLogic::dayTitle(day.day, c.calendar, c.locale))
                                            .font(ui::Font::caption.weight(ui::FontWeight::semibold))
                                            .textCase(ui::TextCase::uppercase)
                                            .tracking(0.6)
                                            .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                            .fixedSize(ui::AxisSet::only(ui::Axis::vertical))
                                            .layoutPriority(1)
                                            .accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
                                        ui::Rectangle()
                                            .fill(theme.color(PelyxColorToken::separator).opacity(0.7))
                                            .frame({.minWidth = 12, .minHeight = 1, .maxHeight = 1})
                                            .accessibilityHidden(true)})
                                .padding(ui::EdgeSet::bottom, theme.spacing().xxs);
    std::vector<ui::View> rows;
    // The last row is found per day, so the connecting line ends with each day and never runs into
    // the next header. With three events, only i = 2 gets no line and no bottom padding.
    for (std::size_t i = 0; i < day.events.size(); ++i)
        rows.push_back(row(day.events[i], i + 1 == day.events.size(), c));
    // The start of the day can serve as identity because grouping sorted events yields one group
    // per day.
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().md,
                      {header, ui::VStack(ui::HorizontalAlignment::leading, 0, std::move(rows))})
        .id(day.day.timeIntervalSinceReferenceDate());
}

}  // namespace

PelyxTimeline::PelyxTimeline(std::vector<PelyxTimelineEvent> events, Options options)
    : events_(std::move(events)), options_(std::move(options)) {}

ui::View PelyxTimeline::body(ui::Context& cx) const {
    // Returns before the theme and calendar are resolved, as the empty view needs neither.
    if (events_.empty()) {
        const std::string title = options_.emptyTitle ? fnd::localized(options_.emptyTitle->key)
                                                      : PelyxL10n::string(PelyxL10n::Key::noEvents);
        return ui::ContentUnavailableView(title, "calendar");
    }
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const ui::EnvironmentValues& environment = cx.environment();
    // An empty zone name counts as no zone, so the calendar is given none rather than an empty
    // name.
    const std::string& zone = environment.get<ui::TimeZoneKey>();
    const fnd::Calendar calendar(environment.get<ui::CalendarKey>(),
                                 zone.empty() ? std::nullopt : std::optional<std::string>(zone));
    const fnd::Locale locale = environment.get<ui::LocaleKey>();
    const ui::DynamicTypeSize size = environment.get<ui::DynamicTypeSizeKey>();
    // The column's base width of 60 grows with the caption style, the style of the time it holds.
    // The flag and the width come from the same size, so the layout and its measure agree.
    const RowContext context{theme, calendar, locale, size >= ui::DynamicTypeSize::accessibility1,
                             ui::scaledMetric(60, ui::TextStyle::caption, size)};
    std::vector<ui::View> days;
    // The events are passed by value, so the moves made while sorting and grouping work on a copy
    // and leave the member intact for the next call.
    for (const PelyxTimelineDay& d : PelyxTimelineLogic::days(events_, options_.order, calendar))
        days.push_back(day(d, context));
    return ui::LazyVStack(ui::HorizontalAlignment::leading, theme.spacing().md, std::move(days))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::timeline));
}
