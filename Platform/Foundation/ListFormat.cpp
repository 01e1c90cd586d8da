/*
 * Joins strings into one phrase using ICU's list patterns for a locale. The const setters return a
 * changed ListFormat rather than alter the object they are called on, so calls chain and format()
 * can read its settings without a lock. The ICU formatter is built anew on each call.
 */
#include "Platform/Foundation/ListFormat.h"

#include <memory>

#include <unicode/listformatter.h>

#include "Platform/Foundation/internal/Copying.h"
#include "Platform/Foundation/internal/Icu.h"

namespace fnd {

ListFormat ListFormat::type(Type type) const { return internal::copyWith(*this, &ListFormat::type_, type); }

ListFormat ListFormat::width(Width width) const { return internal::copyWith(*this, &ListFormat::width_, width); }

ListFormat ListFormat::locale(Locale locale) const {
    return internal::copyWith(*this, &ListFormat::locale_, std::move(locale));
}

std::string ListFormat::format(const std::vector<std::string>& items) const {
    // Nothing needs joining below two items, so these cases return before any ICU object is made.
    if (items.empty()) return {};
    if (items.size() == 1) return items.front();
    UErrorCode status = U_ZERO_ERROR;
    UListFormatterWidth width = width_ == Width::standard ? ULISTFMT_WIDTH_WIDE
                                : width_ == Width::short_ ? ULISTFMT_WIDTH_SHORT
                                                          : ULISTFMT_WIDTH_NARROW;
    std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(
        internal::icuLocale(locale_), type_ == Type::and_ ? ULISTFMT_TYPE_AND : ULISTFMT_TYPE_OR, width, status));
    // Without a usable formatter the items still come out, joined with commas and no conjunction:
    // {"a", "b", "c"} gives "a, b, c".
    if (U_FAILURE(status) || !formatter) {
        std::string joined;
        for (const auto& item : items) joined += (joined.empty() ? "" : ", ") + item;
        return joined;
    }
    std::vector<icu::UnicodeString> texts;
    texts.reserve(items.size());
    for (const auto& item : items) texts.push_back(internal::toIcu(item));
    icu::UnicodeString result;
    formatter->format(texts.data(), static_cast<int32_t>(texts.size()), result, status);
    return internal::fromIcu(result);
}

}  // namespace fnd
