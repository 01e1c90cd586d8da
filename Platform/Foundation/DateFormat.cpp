/*
 * Turns a Date into text through ICU. Styles become a skeleton of field letters, and ICU's pattern
 * generator arranges those fields for the locale; the ISO form bypasses this with a fixed pattern.
 * The setters return changed copies, so a format is settled before format() is called. There the
 * settings are joined into a key for a per-thread cache of ICU formatters, which is filled on
 * demand.
 */
#include "Platform/Foundation/DateFormat.h"

#include <map>
#include <memory>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "Platform/Foundation/internal/Copying.h"
#include "Platform/Foundation/internal/Icu.h"

namespace fnd {

namespace {

// The result is put directly before the time skeleton. With none for both, the skeleton is empty
// and format() returns empty text.
const char* dateSkeleton(DateFormat::DateStyle style) {
    switch (style) {
        case DateFormat::DateStyle::none: return "";
        case DateFormat::DateStyle::numeric: return "yMd";
        case DateFormat::DateStyle::abbreviated: return "yMMMd";
        case DateFormat::DateStyle::long_: return "yMMMMd";
        case DateFormat::DateStyle::complete: return "yMMMMEEEEd";
    }
    return "";
}

// The letter j asks the pattern generator for the locale's preferred hour cycle, so one skeleton
// serves both 12-hour and 24-hour locales.
const char* timeSkeleton(DateFormat::TimeStyle style) {
    switch (style) {
        case DateFormat::TimeStyle::none: return "";
        case DateFormat::TimeStyle::shortened: return "jmm";
        case DateFormat::TimeStyle::standard: return "jmmss";
        case DateFormat::TimeStyle::complete: return "jmmssz";
    }
    return "";
}

// ICU answers an unrecognised identifier with its "unknown" zone rather than null, so the result
// is compared with that zone and replaced by UTC.
std::unique_ptr<icu::TimeZone> makeTimeZone(const std::optional<std::string>& identifier) {
    if (!identifier) return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault());
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(internal::toIcu(*identifier)));
    if (*zone == icu::TimeZone::getUnknown()) zone.reset(icu::TimeZone::createTimeZone("UTC"));
    return zone;
}

// Returns null when ICU can't build the pattern or the formatter.
std::unique_ptr<icu::SimpleDateFormat> makeFormatter(const std::string& skeleton, bool isIso8601,
                                                     const std::string& localeIdentifier,
                                                     const std::optional<std::string>& calendar,
                                                     const std::optional<std::string>& timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = internal::icuLocale(isIso8601 ? std::string("en_US_POSIX") : localeIdentifier);
    if (isIso8601) {
        locale.setKeywordValue("calendar", "gregorian", status);
    } else if (calendar) {
        locale.setKeywordValue("calendar", calendar->c_str(), status);
    }
    // ICU calls do nothing once the status holds a failure. Clearing it here lets formatting go on
    // even if the calendar keyword could not be set.
    status = U_ZERO_ERROR;
    icu::UnicodeString pattern;
    if (isIso8601) {
        pattern = u"yyyy-MM-dd'T'HH:mm:ss'Z'";
    } else {
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        if (U_FAILURE(status)) return nullptr;
        pattern = generator->getBestPattern(internal::toIcu(skeleton), status);
        if (U_FAILURE(status)) return nullptr;
    }
    auto formatter = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status)) return nullptr;
    // The formatter takes ownership of the zone, hence release().
    formatter->adoptTimeZone(isIso8601 ? icu::TimeZone::createTimeZone("UTC") : makeTimeZone(timeZone).release());
    return formatter;
}

}  // namespace

DateFormat::DateFormat(DateStyle date, TimeStyle time)
    : skeleton_(std::string(dateSkeleton(date)) + timeSkeleton(time)) {}

DateFormat DateFormat::skeleton(std::string fields) {
    DateFormat format;
    format.skeleton_ = std::move(fields);
    return format;
}

DateFormat DateFormat::iso8601() {
    DateFormat format;
    format.isIso8601_ = true;
    return format;
}

DateFormat DateFormat::locale(Locale locale) const {
    return internal::copyWith(*this, &DateFormat::locale_, std::move(locale));
}

DateFormat DateFormat::timeZone(std::string identifier) const {
    return internal::copyWith(*this, &DateFormat::timeZone_, std::move(identifier));
}

DateFormat DateFormat::calendar(std::string identifier) const {
    return internal::copyWith(*this, &DateFormat::calendar_, std::move(identifier));
}

std::string DateFormat::format(Date date) const {
    if (skeleton_.empty() && !isIso8601_) return {};
    std::string localeIdentifier = locale_.identifier();
    // Formatters are dear to make (a pattern generator each): keep them per skeleton, locale,
    // calendar and zone. Without a named zone the key holds the zone the system has now, so
    // a change of it makes a new formatter.
    std::string zone = timeZone_.value_or("");
    if (!timeZone_ && !isIso8601_) {
        icu::UnicodeString identifier;
        std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault())->getID(identifier);
        zone = "(system)" + internal::fromIcu(identifier);
    }
    std::string key =
        skeleton_ + "|" + (isIso8601_ ? "iso" : localeIdentifier) + "|" + calendar_.value_or("") + "|" + zone;
    // One cache per thread, because an ICU formatter must not be used by several threads at once.
    thread_local std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> cache;
    // Indexing inserts an empty entry for a new key, so the size checked below already counts it.
    auto& entry = cache[key];
    if (!entry) {
        // The 129th key empties the whole cache. That leaves `entry` dangling, so the work starts
        // over; the second call finds an empty cache and can't come back here.
        if (cache.size() > 128) {
            cache.clear();
            return format(date);
        }
        entry = makeFormatter(skeleton_, isIso8601_, localeIdentifier, calendar_, timeZone_);
    }
    icu::SimpleDateFormat* formatter = entry.get();
    // A failed formatter is not kept, so the next call with these settings tries again.
    if (!formatter) {
        cache.erase(key);
        return {};
    }
    icu::UnicodeString text;
    // ICU counts milliseconds from 1970: the reference date itself is passed as 978307200000.
    formatter->format(date.timeIntervalSince1970() * 1000.0, text);
    return internal::fromIcu(text);
}

}  // namespace fnd
