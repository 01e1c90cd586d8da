#pragma once

// The studio's text lookup. Keys are the English texts themselves ("Home", "Reset parameters"),
// so a missing translation still reads as English. The texts live in eleven tables of the
// studio bundle, searched in order: "Studio", then "Fields" followed by each component category
// ("FieldsNavigation" ... "FieldsAI"); the first table holding the key answers, else the key
// itself is shown.
//
// The interface language follows the system unless forced with setLanguage() (Settings or the
// launch option "studioLanguage"). Lookups may come from any thread: the language override is
// read and replaced under one lock that is never held while tables are searched, so a language
// change during a lookup lets that lookup finish in the language it started with.
//
// Key discipline: write every key as a string literal directly in StudioL10n::text("..."),
// StudioL10n::format("...", ...) or, for a key stored to be looked up later (titles of fields,
// options, variants, templates), StudioKey("..."). The studio's tests scan the sources for
// these three forms and fail when a key is missing from the English or the French tables.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Format.h"

// Marks a text key stored for a later lookup; returns the key unchanged.
constexpr const char* StudioKey(const char* key) { return key; }

namespace StudioL10n {

inline constexpr std::array<std::string_view, 11> tables{
    "Studio",         "FieldsNavigation", "FieldsButtons", "FieldsForms", "FieldsSelection", "FieldsContainers",
    "FieldsFeedback", "FieldsData",       "FieldsMedia",   "FieldsMaps",  "FieldsAI"};

// The text for the key in the current language, or the key itself.
std::string text(std::string_view key);

// The looked-up text used as a printf-style format ("%lld", "%1$@") filled with the arguments
// in the user's current locale. A text whose placeholders do not fit the arguments is returned
// unfilled rather than failing.
std::string format(std::string_view key, std::initializer_list<fnd::FormatArgument> arguments);

// Forces the interface language ("en", "fr") or, with none, returns to the system's. A code
// without a language folder in the bundle (or that is not a plain language code) also returns
// to the system's texts. The current locale (fnd::Locale::current(), which numbers, currencies
// and dates are formatted in) follows any plain language code: the system's own locale when it
// speaks that language, so a Canadian French system keeps its conventions, else the language's.
void setLanguage(const std::optional<std::string>& languageCode);

// The text of one table of one language folder, or none when the folder or the key is missing.
std::optional<std::string> text(std::string_view key, std::string_view languageCode, std::string_view table);

}  // namespace StudioL10n
