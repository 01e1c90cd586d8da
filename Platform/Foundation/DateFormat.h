#pragma once

// fnd::DateFormat: a date and time shown in a locale, calendar and time zone.

#include <optional>
#include <string>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Locale.h"

namespace fnd {

// Shows a date in a locale, calendar and time zone, by style or by a skeleton of fields.
//
//   fnd::DateFormat(DateStyle::abbreviated, TimeStyle::none).locale(en).format(d)   // "Jan 5, 2024"
//   fnd::DateFormat(DateStyle::complete, TimeStyle::none).locale(fr).format(d)     // "vendredi 5 janvier 2024"
//   fnd::DateFormat(DateStyle::none, TimeStyle::shortened).locale(en).format(d)    // "3:04 PM"
//   fnd::DateFormat::skeleton("MMM").format(d)                                       // "Jan"
//
// Styles: numeric "1/5/2024", abbreviated "Jan 5, 2024", long "January 5, 2024", complete
// "Friday, January 5, 2024"; times: shortened "3:04 PM", standard "3:04:05 PM", complete
// with the zone. A skeleton lists the wanted fields in Unicode date field symbols
// ("yMMMd", "Hm", "EEEE"); the locale orders and punctuates them. The time zone is an IANA
// identifier ("UTC", "Europe/Paris"; the system's when unset, an unknown one is UTC); the
// calendar a CLDR name ("gregorian", "buddhist", "japanese"; the locale's when unset).
// Thread-safe.
class DateFormat {
public:
    enum class DateStyle { none, numeric, abbreviated, long_, complete };
    enum class TimeStyle { none, shortened, standard, complete };

    DateFormat(DateStyle date, TimeStyle time);
    static DateFormat skeleton(std::string fields);
    // "2024-01-05T15:04:05Z": the internet date-time in UTC, whole seconds, any locale.
    static DateFormat iso8601();

    [[nodiscard]] DateFormat locale(Locale locale) const;
    [[nodiscard]] DateFormat timeZone(std::string identifier) const;
    [[nodiscard]] DateFormat calendar(std::string identifier) const;

    std::string format(Date date) const;

private:
    DateFormat() = default;
    std::string skeleton_;
    bool isIso8601_ = false;
    Locale locale_ = Locale::autoupdatingCurrent();
    std::optional<std::string> timeZone_;
    std::optional<std::string> calendar_;
};

}  // namespace fnd
