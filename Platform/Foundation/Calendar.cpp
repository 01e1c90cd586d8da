/*
 * Does calendar arithmetic with ICU. The constructor settles the locale, calendar system and time
 * zone once and stores them in a shared Prototype; components(), start() and adding() each take a
 * copy set to their date, work on its fields and convert back. ICU calendars change as they are
 * used, so the shared prototype itself must stay untouched.
 */
#include "Platform/Foundation/Calendar.h"

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include "Platform/Foundation/internal/Icu.h"

namespace fnd {

// ICU milliseconds since 1970 from a Date, and back.
namespace {

// ICU counts milliseconds as a double, so 1.5 seconds becomes 1500.0 and fractions survive the
// trip.
UDate toUDate(Date date) { return date.timeIntervalSince1970() * 1000.0; }
Date fromUDate(UDate value) { return Date::fromTimeIntervalSince1970(value / 1000.0); }

UCalendarDateFields field(CalendarUnit unit) {
    switch (unit) {
        case CalendarUnit::second: return UCAL_SECOND;
        case CalendarUnit::minute: return UCAL_MINUTE;
        case CalendarUnit::hour: return UCAL_HOUR_OF_DAY;
        case CalendarUnit::day: return UCAL_DAY_OF_MONTH;
        case CalendarUnit::month: return UCAL_MONTH;
        case CalendarUnit::year: return UCAL_YEAR;
    }
    return UCAL_DAY_OF_MONTH;
}

}  // namespace

struct Calendar::Prototype {
    std::unique_ptr<icu::Calendar> calendar;
    std::unique_ptr<icu::Calendar> copy(Date date) const {
        std::unique_ptr<icu::Calendar> result(calendar->clone());
        UErrorCode status = U_ZERO_ERROR;
        result->setTime(toUDate(date), status);
        return result;
    }
};

Calendar::Calendar(std::string identifier, std::optional<std::string> timeZone)
    : identifier_(std::move(identifier)), timeZone_(std::move(timeZone)) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = internal::icuLocale(Locale::current());
    if (!identifier_.empty()) locale.setKeywordValue("calendar", identifier_.c_str(), status);
    // ICU calls do nothing once the status holds a failure, so a calendar name that could not be
    // set must not block the creation below.
    status = U_ZERO_ERROR;
    icu::TimeZone* zone = nullptr;
    if (timeZone_) {
        zone = icu::TimeZone::createTimeZone(internal::toIcu(*timeZone_));
        // For an identifier it does not recognise, ICU returns its unknown zone rather than null,
        // hence the comparison.
        if (*zone == icu::TimeZone::getUnknown()) {
            delete zone;
            zone = icu::TimeZone::createTimeZone("UTC");
        }
    } else {
        zone = icu::TimeZone::createDefault();
    }
    auto prototype = std::make_shared<Prototype>();
    // createInstance() takes ownership of the zone, even when it fails, so it must not be deleted
    // or used afterwards.
    prototype->calendar.reset(icu::Calendar::createInstance(zone, locale, status));
    if (U_FAILURE(status) || !prototype->calendar) {
        status = U_ZERO_ERROR;
        prototype->calendar.reset(
            icu::Calendar::createInstance(icu::TimeZone::createTimeZone("UTC"), icu::Locale::getRoot(), status));
    }
    prototype_ = std::move(prototype);
}

Calendar Calendar::withTimeZone(std::optional<std::string> timeZone) const {
    // Goes through the constructor again, so an empty identifier picks up the locale current at
    // this call.
    return Calendar(identifier_, std::move(timeZone));
}

DateComponents Calendar::components(Date date) const {
    auto calendar = prototype_->copy(date);
    UErrorCode status = U_ZERO_ERROR;
    DateComponents result;
    // The extended year runs on across eras: in the Gregorian calendar 1 BC reads as 0.
    result.year = calendar->get(UCAL_EXTENDED_YEAR, status);
    // ICU numbers months from 0, so January comes back as 0 and is reported as 1.
    result.month = calendar->get(UCAL_MONTH, status) + 1;
    result.day = calendar->get(UCAL_DAY_OF_MONTH, status);
    result.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    result.minute = calendar->get(UCAL_MINUTE, status);
    result.second = calendar->get(UCAL_SECOND, status);
    return result;
}

// Each unit falls through the steps of the finer ones and returns at its own. For 31 March 2024,
// 15:42:10, hour stops at 15:00:00, day at 00:00 on the 31st, month at 1 March and year at 1
// January.
Date Calendar::start(CalendarUnit unit, Date date) const {
    auto calendar = prototype_->copy(date);
    UErrorCode status = U_ZERO_ERROR;
    // Clear the fields below the unit, finest first; clearing an hour through set() keeps
    // the zone's own rules for days that do not start at 00:00.
    calendar->set(UCAL_MILLISECOND, 0);
    if (unit == CalendarUnit::second) return fromUDate(calendar->getTime(status));
    calendar->set(UCAL_SECOND, 0);
    if (unit == CalendarUnit::minute) return fromUDate(calendar->getTime(status));
    calendar->set(UCAL_MINUTE, 0);
    if (unit == CalendarUnit::hour) return fromUDate(calendar->getTime(status));
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    if (unit == CalendarUnit::day) return fromUDate(calendar->getTime(status));
    calendar->set(UCAL_DAY_OF_MONTH, 1);
    if (unit == CalendarUnit::month) return fromUDate(calendar->getTime(status));
    calendar->set(UCAL_MONTH, calendar->getActualMinimum(UCAL_MONTH, status));
    return fromUDate(calendar->getTime(status));
}

Date Calendar::adding(CalendarUnit unit, int value, Date date) const {
    auto calendar = prototype_->copy(date);
    UErrorCode status = U_ZERO_ERROR;
    // ICU pins a day the target month lacks: 31 January 2024 plus one month gives 29 February.
    calendar->add(field(unit), value, status);
    return fromUDate(calendar->getTime(status));
}

}  // namespace fnd
