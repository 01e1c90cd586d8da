#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadComponents/PelyxBadgeTone.h"
#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Locale.h"

// One dated event of a timeline. Rows are keyed by the id, which should be unique.
struct PelyxTimelineEvent {
    std::string id;
    fnd::Date date;
    std::string title;
    std::optional<std::string> detail;       // none or empty shows nothing
    std::optional<std::string> systemImage;  // the marker becomes an icon tile
    PelyxBadgeTone tone = PelyxBadgeTone::accent;
    friend bool operator==(const PelyxTimelineEvent&, const PelyxTimelineEvent&) = default;
};

enum class PelyxTimelineOrder { ascending, descending };

template <>
struct PelyxRawEnumTraits<PelyxTimelineOrder> {
    static constexpr std::array<std::string_view, 2> rawValues{"ascending", "descending"};
};

// The events of one calendar day (`day` is its first instant), in display order, never empty.
struct PelyxTimelineDay {
    fnd::Date day;
    std::vector<PelyxTimelineEvent> events;
    friend bool operator==(const PelyxTimelineDay&, const PelyxTimelineDay&) = default;
};

// Sorting, grouping by day and the date texts of a timeline.
namespace PelyxTimelineLogic {

// By date in the order; events at the same instant keep their input order either way.
std::vector<PelyxTimelineEvent> sorted(std::vector<PelyxTimelineEvent> events, PelyxTimelineOrder order);
// The sorted events grouped by the calendar's days (in its time zone), days in sort order.
std::vector<PelyxTimelineDay> days(std::vector<PelyxTimelineEvent> events, PelyxTimelineOrder order,
                                   const fnd::Calendar& calendar);
// The date in the complete style without time ("Friday, January 5, 2024").
std::string dayTitle(fnd::Date date, const fnd::Calendar& calendar, const fnd::Locale& locale);
// The time in the shortened style without date ("3:04 PM").
std::string timeText(fnd::Date date, const fnd::Calendar& calendar, const fnd::Locale& locale);
// What a row speaks: the time, the title and the detail, each left out when empty (a missing
// detail counts as empty), joined by ", ".
std::string spokenLabel(const std::string& time, const std::string& title, const std::optional<std::string>& detail);

}  // namespace PelyxTimelineLogic
