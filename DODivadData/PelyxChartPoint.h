#pragma once

#include <optional>
#include <string>
#include <variant>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Locale.h"

// The x of a chart point: a named category or an instant. A category never equals a date.
class PelyxChartX {
public:
    static PelyxChartX category(std::string name) { return PelyxChartX(std::move(name)); }
    static PelyxChartX date(fnd::Date instant) { return PelyxChartX(instant); }

    bool isCategory() const { return std::holds_alternative<std::string>(value_); }
    const std::string* categoryName() const { return std::get_if<std::string>(&value_); }
    const fnd::Date* instant() const { return std::get_if<fnd::Date>(&value_); }

    // A category's text unchanged; a date in the abbreviated date style without time, in the
    // locale and time zone ("" is the system's zone).
    std::string label(const fnd::Locale& locale = fnd::Locale::current(), const std::string& timeZone = {}) const;
    // "c:" and the text, or "d:" and the seconds since the reference date (shortest exact form).
    std::string key() const;

    friend bool operator==(const PelyxChartX&, const PelyxChartX&) = default;

private:
    explicit PelyxChartX(std::variant<std::string, fnd::Date> value) : value_(std::move(value)) {}
    std::variant<std::string, fnd::Date> value_;
};

// One plotted value: where on the x axis, how high, and in which series (none: the unnamed
// series). Without an id the point is known as "<series>|<x key>", so two default-id points
// with the same series and x share an id.
//
//   PelyxChartPoint::labelled("Jan", 42)
//   PelyxChartPoint::dated(day, 18.5, "North")
struct PelyxChartPoint {
    std::string id;
    PelyxChartX x = PelyxChartX::category({});
    double value = 0;
    std::optional<std::string> series;

    PelyxChartPoint(std::optional<std::string> id, PelyxChartX x, double value,
                    std::optional<std::string> series = std::nullopt);
    static PelyxChartPoint labelled(std::string label, double value, std::optional<std::string> series = std::nullopt,
                                    std::optional<std::string> id = std::nullopt);
    static PelyxChartPoint dated(fnd::Date date, double value, std::optional<std::string> series = std::nullopt,
                                 std::optional<std::string> id = std::nullopt);

    friend bool operator==(const PelyxChartPoint&, const PelyxChartPoint&) = default;
};
