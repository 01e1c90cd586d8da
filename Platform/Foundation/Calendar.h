#pragma once

// fnd::Calendar: calendar arithmetic in a time zone: the start of a day, month or year that
// holds a date, the fields of a date, and adding whole units.

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Date.h"

namespace fnd {

enum class CalendarUnit { second, minute, hour, day, month, year };

// The fields of a date as a calendar in a time zone reads them (month and day from 1).
struct DateComponents {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

// A calendar (a CLDR name such as "gregorian"; empty means the current locale's) read in a
// time zone (an IANA identifier; the system's when unset, UTC when unknown).
//
//   fnd::Calendar paris("gregorian", "Europe/Paris");
//   paris.startOfDay(date)                           // local midnight, as an instant
//   paris.adding(fnd::CalendarUnit::month, 1, date)  // a month later, clamped to its last day
//
// Days follow the zone's clock, so a day across a daylight-saving change lasts 23 or 25
// hours. Thread-safe: every call works on its own copy of the calendar.
class Calendar {
public:
    explicit Calendar(std::string identifier = {}, std::optional<std::string> timeZone = std::nullopt);

    const std::string& identifier() const { return identifier_; }
    const std::optional<std::string>& timeZone() const { return timeZone_; }
    [[nodiscard]] Calendar withTimeZone(std::optional<std::string> timeZone) const;

    DateComponents components(Date date) const;
    // The first instant of the unit (day, month, ...) that holds `date`.
    Date start(CalendarUnit unit, Date date) const;
    Date startOfDay(Date date) const { return start(CalendarUnit::day, date); }
    // `date` moved by `value` units (negative goes back); a day that a month lacks becomes
    // the month's last day.
    Date adding(CalendarUnit unit, int value, Date date) const;
    bool isInSameDay(Date a, Date b) const { return startOfDay(a) == startOfDay(b); }

private:
    struct Prototype;
    std::string identifier_;
    std::optional<std::string> timeZone_;
    std::shared_ptr<const Prototype> prototype_;
};

}  // namespace fnd
