/*
 * Builds number, percent and currency text from a chain of immutable settings. Each setter returns
 * a changed copy; nothing reaches ICU until format() runs. Then NumberFormatAccess turns the
 * fields into a cache key and, on a cache miss, into ICU settings, which are localized and kept
 * per thread. A field that affects the output has to appear in both the settings and the key.
 */
#include "Platform/Foundation/NumberFormat.h"

#include <algorithm>
#include <map>

#include "Platform/Foundation/internal/Copying.h"
#include "Platform/Foundation/internal/Icu.h"
#include "Platform/Foundation/internal/NumberFormatting.h"

namespace fnd {

using namespace icu::number;

namespace {

// ICU's UP and DOWN are relative to zero, while this enum's `up` and `down` follow the number
// line, hence CEILING and FLOOR. Rounding -2.5 to an integer gives -2 for `up`, -3 for `down` and
// -3 for `awayFromZero`.
UNumberFormatRoundingMode icuRounding(RoundingRule rule) {
    switch (rule) {
        case RoundingRule::toNearestOrEven: return UNUM_ROUND_HALFEVEN;
        case RoundingRule::toNearestOrAwayFromZero: return UNUM_ROUND_HALFUP;
        case RoundingRule::towardZero: return UNUM_ROUND_DOWN;
        case RoundingRule::awayFromZero: return UNUM_ROUND_UP;
        case RoundingRule::up: return UNUM_ROUND_CEILING;
        case RoundingRule::down: return UNUM_ROUND_FLOOR;
    }
    return UNUM_ROUND_HALFEVEN;
}

int clampDigits(int digits, int low, int high) { return std::clamp(digits, low, high); }

std::string optionalText(const std::optional<int>& value) { return value ? std::to_string(*value) : "-"; }

}  // namespace

NumberFormat::NumberFormat(Style style) : style_(style) {}

NumberFormat NumberFormat::number() { return NumberFormat(Style::number); }
NumberFormat NumberFormat::percent() { return NumberFormat(Style::percent); }

NumberFormat NumberFormat::currency(std::string currencyCode) {
    NumberFormat format(Style::currency);
    format.currencyCode_ = std::move(currencyCode);
    return format;
}

NumberFormat NumberFormat::locale(Locale locale) const {
    return internal::copyWith(*this, &NumberFormat::locale_, std::move(locale));
}

NumberFormat NumberFormat::grouping(bool isGrouped) const {
    return internal::copyWith(*this, &NumberFormat::isGrouped_, isGrouped);
}

NumberFormat NumberFormat::fractionLength(int length) const { return fractionLength(length, length); }

// Fraction and significant digits exclude each other, so the last one set wins. Both bounds are
// always set together, which lets settings() test the minimum alone.
NumberFormat NumberFormat::fractionLength(int minimum, int maximum) const {
    NumberFormat copy = *this;
    copy.minimumFraction_ = clampDigits(minimum, 0, 999);
    // Raising the maximum to the minimum first keeps the pair ordered after clamping: (3, 1)
    // becomes 3 and 3, and (-2, -1) becomes 0 and 0.
    copy.maximumFraction_ = clampDigits(std::max(minimum, maximum), 0, 999);
    copy.minimumSignificant_.reset();
    copy.maximumSignificant_.reset();
    return copy;
}

// Mirrors fractionLength(), but the lower limit is 1, as ICU has no zero-digit significant
// precision.
NumberFormat NumberFormat::significantDigits(int minimum, int maximum) const {
    NumberFormat copy = *this;
    copy.minimumSignificant_ = clampDigits(minimum, 1, 999);
    copy.maximumSignificant_ = clampDigits(std::max(minimum, maximum), 1, 999);
    copy.minimumFraction_.reset();
    copy.maximumFraction_.reset();
    return copy;
}

NumberFormat NumberFormat::integerLength(int minimum) const {
    NumberFormat copy = *this;
    copy.minimumInteger_ = clampDigits(minimum, 0, 999);
    return copy;
}

NumberFormat NumberFormat::notation(Notation notation) const {
    return internal::copyWith(*this, &NumberFormat::notation_, notation);
}

NumberFormat NumberFormat::rounding(RoundingRule rule) const {
    return internal::copyWith(*this, &NumberFormat::rounding_, rule);
}

NumberFormat NumberFormat::showsPositiveSign(bool shows) const {
    return internal::copyWith(*this, &NumberFormat::showsPositiveSign_, shows);
}

// Produces settings without a locale; cachedNumberFormatter() adds it. MeasurementFormat starts
// from the same settings and then overrides unit and scale.
UnlocalizedNumberFormatter NumberFormatAccess::settings(const NumberFormat& format) {
    UnlocalizedNumberFormatter settings = NumberFormatter::with();
    UErrorCode status = U_ZERO_ERROR;
    switch (format.style_) {
        case NumberFormat::Style::number: break;
        case NumberFormat::Style::percent:
            // The percent unit only adds the sign; the scale does the multiplying, so 0.125
            // becomes 12.5.
            settings = settings.unit(icu::MeasureUnit::getPercent()).scale(Scale::powerOfTen(2));
            break;
        case NumberFormat::Style::currency: {
            icu::UnicodeString code = internal::toIcu(format.currencyCode_);
            icu::CurrencyUnit unit(code.getTerminatedBuffer(), status);
            // A code ICU rejects, such as the four-letter "EURO", leaves the unit unset, and the
            // amount is formatted without a currency.
            if (U_SUCCESS(status)) settings = settings.unit(unit);
            break;
        }
    }
    settings = settings.grouping(format.isGrouped_ ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF)
                   .roundingMode(icuRounding(format.rounding_));
    if (format.minimumSignificant_) {
        settings = settings.precision(
            Precision::minMaxSignificantDigits(*format.minimumSignificant_, *format.maximumSignificant_));
    } else if (format.minimumFraction_) {
        settings = settings.precision(Precision::minMaxFraction(*format.minimumFraction_, *format.maximumFraction_));
    } else if (format.style_ != NumberFormat::Style::currency && format.notation_ == NumberFormat::Notation::standard) {
        // Currency is left out so that its own digit count applies, and compact and scientific
        // notation so that ICU's rounding for them does. Otherwise 1.23456789 shows as 1.234568.
        settings = settings.precision(Precision::maxFraction(6));
    }
    if (format.minimumInteger_) settings = settings.integerWidth(IntegerWidth::zeroFillTo(*format.minimumInteger_));
    switch (format.notation_) {
        case NumberFormat::Notation::standard: break;
        case NumberFormat::Notation::compactName: settings = settings.notation(Notation::compactShort()); break;
        case NumberFormat::Notation::scientific: settings = settings.notation(Notation::scientific()); break;
    }
    if (format.showsPositiveSign_) settings = settings.sign(UNUM_SIGN_ALWAYS);
    return settings;
}

// Joins the fields in a fixed order: currency("EUR").fractionLength(2) gives
// "2|EUR|g|2|2|-|-|-|0|0|". An unset count is "-", which keeps it distinct from 0. The locale is
// absent because the cache adds its identifier.
std::string NumberFormatAccess::cacheKey(const NumberFormat& format) {
    std::string key = std::to_string(static_cast<int>(format.style_));
    for (const std::string& part :
         {format.currencyCode_, std::string(format.isGrouped_ ? "g" : "n"), optionalText(format.minimumFraction_),
          optionalText(format.maximumFraction_), optionalText(format.minimumSignificant_),
          optionalText(format.maximumSignificant_), optionalText(format.minimumInteger_),
          std::to_string(static_cast<int>(format.notation_)), std::to_string(static_cast<int>(format.rounding_)),
          std::string(format.showsPositiveSign_ ? "+" : "")}) {
        key += '|';
        key += part;
    }
    return key;
}

namespace internal {

// `key` must cover everything `makeSettings` reads, or a formatter built for other settings is
// returned. The map is per thread and needs no lock. Use the returned reference before the next
// call on the same thread, which may empty the map.
const LocalizedNumberFormatter& cachedNumberFormatter(const std::string& key, const std::string& localeIdentifier,
                                                      const std::function<UnlocalizedNumberFormatter()>& makeSettings) {
    // Localising loads locale data; a view formats the same few styles on every frame.
    thread_local std::map<std::string, LocalizedNumberFormatter> cache;
    std::string fullKey = localeIdentifier + "#" + key;
    auto it = cache.find(fullKey);
    if (it != cache.end()) return it->second;
    // Emptying the map before the insertion bounds it at 128 entries and keeps the new one alive
    // for the caller.
    if (cache.size() >= 128) cache.clear();
    return cache.emplace(fullKey, makeSettings().locale(icuLocale(localeIdentifier))).first->second;
}

}  // namespace internal

namespace {

template <class Number>
std::string formatNumber(const NumberFormat& format, Number value) {
    const auto& formatter = internal::cachedNumberFormatter(NumberFormatAccess::cacheKey(format),
                                                            NumberFormatAccess::locale(format).identifier(),
                                                            [&] { return NumberFormatAccess::settings(format); });
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    // Integers take their own path because a double cannot hold every 64-bit value:
    // 9007199254740993 would become 9007199254740992.
    if constexpr (std::is_same_v<Number, double>) {
        text = formatter.formatDouble(value, status).toString(status);
    } else {
        text = formatter.formatInt(value, status).toString(status);
    }
    return U_SUCCESS(status) ? internal::fromIcu(text) : std::string();
}

}  // namespace

std::string NumberFormat::format(double value) const { return formatNumber(*this, value); }
std::string NumberFormat::format(std::int64_t value) const { return formatNumber(*this, value); }

}  // namespace fnd
