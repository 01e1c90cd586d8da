/*
 * Gives an x its two texts, a label for people and a tagged key for identity, and builds points
 * whose default id contains that key. Both factories end in the one constructor, so the id rule
 * lives in a single place.
 */
#include "DODivadData/PelyxChartPoint.h"

#include <charconv>

#include "Platform/Foundation/DateFormat.h"

std::string PelyxChartX::label(const fnd::Locale& locale, const std::string& timeZone) const {
    if (const auto* name = categoryName()) return *name;
    fnd::DateFormat format =
        fnd::DateFormat(fnd::DateFormat::DateStyle::abbreviated, fnd::DateFormat::TimeStyle::none).locale(locale);
    if (!timeZone.empty()) format = format.timeZone(timeZone);
    return format.format(*instant());
}

// The tags keep the two kinds apart: the category "5" gives "c:5", an instant 5 seconds after the
// reference date "d:5".
std::string PelyxChartX::key() const {
    if (const auto* name = categoryName()) return "c:" + *name;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, instant()->timeIntervalSinceReferenceDate());
    // to_chars writes no terminator, so the string must end at result.ptr.
    return "d:" + std::string(buffer, result.ptr);
}

// The id reads x and series before they are moved from. Members initialize in declaration order,
// so id must stay declared before both. North at Jan becomes "North|c:Jan".
PelyxChartPoint::PelyxChartPoint(std::optional<std::string> id, PelyxChartX x, double value,
                                 std::optional<std::string> series)
    : id(id ? std::move(*id) : series.value_or("") + "|" + x.key()),
      x(std::move(x)),
      value(value),
      series(std::move(series)) {}

PelyxChartPoint PelyxChartPoint::labelled(std::string label, double value, std::optional<std::string> series,
                                          std::optional<std::string> id) {
    return PelyxChartPoint(std::move(id), PelyxChartX::category(std::move(label)), value, std::move(series));
}

PelyxChartPoint PelyxChartPoint::dated(fnd::Date date, double value, std::optional<std::string> series,
                                       std::optional<std::string> id) {
    return PelyxChartPoint(std::move(id), PelyxChartX::date(date), value, std::move(series));
}
