#pragma once

// fnd::NumberFormat: locale-aware number, percent, currency and compact formatting.

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Locale.h"

namespace fnd {

// How a value that falls between two representable results is rounded.
enum class RoundingRule {
    toNearestOrEven,          // the default: halves to the even neighbour
    toNearestOrAwayFromZero,  // halves away from zero
    towardZero,
    awayFromZero,
    up,    // toward positive infinity
    down,  // toward negative infinity
};

// A number format style, built by chaining:
//
//   fnd::NumberFormat::number().grouping(false).fractionLength(2).format(1234.5)   // "1234.50"
//   fnd::NumberFormat::percent().fractionLength(0, 1).locale(fr).format(0.125)      // "12,5 %"
//   fnd::NumberFormat::currency("CAD").locale(en_US).format(3.5)                   // "CA$3.50"
//   fnd::NumberFormat::number().notation(Notation::compactName).significantDigits(1, 3)
//
// Percent multiplies by 100 ("0.125" is "12.5%"). The locale defaults to the autoupdating
// current locale. Without a precision the locale's defaults apply (at most 6 fraction digits
// for numbers and percent, the currency's own digits for money). Spaces come from the
// locale (French groups with U+202F and puts a no-break space before "%"). Non-finite values
// give the locale's "NaN" and "∞" forms. Thread-safe; each format() call is independent.
class NumberFormat {
public:
    enum class Style { number, percent, currency };
    enum class Notation { standard, compactName, scientific };

    static NumberFormat number();
    static NumberFormat percent();
    // `currencyCode` is an ISO 4217 code such as "EUR" or "CAD".
    static NumberFormat currency(std::string currencyCode);

    [[nodiscard]] NumberFormat locale(Locale locale) const;
    [[nodiscard]] NumberFormat grouping(bool isGrouped) const;
    // Exactly `length` fraction digits, or between `minimum` and `maximum` (negative counts are 0).
    [[nodiscard]] NumberFormat fractionLength(int length) const;
    [[nodiscard]] NumberFormat fractionLength(int minimum, int maximum) const;
    // Between `minimum` and `maximum` significant digits (1 to 999); replaces a fraction length.
    [[nodiscard]] NumberFormat significantDigits(int minimum, int maximum) const;
    // At least `minimum` integer digits (leading zeros).
    [[nodiscard]] NumberFormat integerLength(int minimum) const;
    [[nodiscard]] NumberFormat notation(Notation notation) const;
    [[nodiscard]] NumberFormat rounding(RoundingRule rule) const;
    // Always shows the sign, "+" for positive values and zero.
    [[nodiscard]] NumberFormat showsPositiveSign(bool shows) const;

    std::string format(double value) const;
    std::string format(std::int64_t value) const;
    std::string format(int value) const { return format(static_cast<std::int64_t>(value)); }

    Style style() const noexcept { return style_; }

private:
    explicit NumberFormat(Style style);
    friend struct NumberFormatAccess;

    Style style_;
    std::string currencyCode_;
    Locale locale_ = Locale::autoupdatingCurrent();
    bool isGrouped_ = true;
    std::optional<int> minimumFraction_, maximumFraction_;
    std::optional<int> minimumSignificant_, maximumSignificant_;
    std::optional<int> minimumInteger_;
    Notation notation_ = Notation::standard;
    RoundingRule rounding_ = RoundingRule::toNearestOrEven;
    bool showsPositiveSign_ = false;
};

}  // namespace fnd
