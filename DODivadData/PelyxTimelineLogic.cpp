/*
 * Sorts a timeline's events, groups them by calendar day and makes the texts its rows show and
 * speak. Grouping sorts first and depends on it, and both date texts go through one formatting
 * helper.
 */
#include "DODivadData/PelyxTimelineLogic.h"

#include <algorithm>

#include "Platform/Foundation/DateFormat.h"

namespace {

std::string formatted(fnd::Date date, fnd::DateFormat format, const fnd::Calendar& calendar,
                      const fnd::Locale& locale) {
    // Each setter's result must be assigned back. The calendar and zone are applied only when
    // present, which otherwise leaves the format's own.
    format = format.locale(locale);
    if (!calendar.identifier().empty()) format = format.calendar(calendar.identifier());
    if (calendar.timeZone()) format = format.timeZone(*calendar.timeZone());
    return format.format(date);
}

}  // namespace

namespace PelyxTimelineLogic {

std::vector<PelyxTimelineEvent> sorted(std::vector<PelyxTimelineEvent> events, PelyxTimelineOrder order) {
    // Both comparisons are strict, so equal dates tie in either order and the stable sort keeps
    // them as given; reversing an ascending result would flip them.
    std::stable_sort(events.begin(), events.end(), [order](const PelyxTimelineEvent& a, const PelyxTimelineEvent& b) {
        return order == PelyxTimelineOrder::ascending ? a.date < b.date : a.date > b.date;
    });
    return events;
}

std::vector<PelyxTimelineDay> days(std::vector<PelyxTimelineEvent> events, PelyxTimelineOrder order,
                                   const fnd::Calendar& calendar) {
    std::vector<PelyxTimelineDay> result;
    for (PelyxTimelineEvent& event : sorted(std::move(events), order)) {
        const fnd::Date start = calendar.startOfDay(event.date);
        // Comparing with the last group is enough, since sorted events of one day are adjacent.
        // Events at 23:50 and 00:10 open two groups.
        if (result.empty() || result.back().day != start) result.push_back({start, {}});
        result.back().events.push_back(std::move(event));
    }
    return result;
}

std::string dayTitle(fnd::Date date, const fnd::Calendar& calendar, const fnd::Locale& locale) {
    return formatted(date, fnd::DateFormat(fnd::DateFormat::DateStyle::complete, fnd::DateFormat::TimeStyle::none),
                     calendar, locale);
}

std::string timeText(fnd::Date date, const fnd::Calendar& calendar, const fnd::Locale& locale) {
    return formatted(date, fnd::DateFormat(fnd::DateFormat::DateStyle::none, fnd::DateFormat::TimeStyle::shortened),
                     calendar, locale);
}

std::string spokenLabel(const std::string& time, const std::string& title, const std::optional<std::string>& detail) {
    std::string spoken;
    // With "3:04 PM", an empty title and "Gate 4" this gives "3:04 PM, Gate 4".
    for (const std::string* part : {&time, &title, detail ? &*detail : nullptr}) {
        if (!part || part->empty()) continue;
        if (!spoken.empty()) spoken += ", ";
        spoken += *part;
    }
    return spoken;
}

}  // namespace PelyxTimelineLogic
