#pragma once

// fnd::Locale: a language and region for formatting, collation and case mapping.

#include <optional>
#include <string>
#include <vector>

namespace fnd {

// A locale named by an identifier such as "en_US", "fr_FR", "fr" or "en_US_POSIX" (hyphens
// and POSIX decorations such as ".UTF-8" or "@euro" are accepted and normalised away).
//
// The current locale comes from the environment: LC_ALL, then LC_MESSAGES, then LANG, then
// the first entry of LANGUAGE; "C" and "POSIX" (or nothing set) mean en_US_POSIX. Tests and
// the application may override it process-wide with overrideCurrent(). An autoupdating
// locale re-reads the current locale each time it is used; any other locale is fixed.
// Values are cheap to copy and safe to share between threads.
class Locale {
public:
    // A fixed locale. An empty or unusable identifier gives en_US_POSIX.
    explicit Locale(std::string identifier);

    // The current locale as it is now (a fixed snapshot).
    static Locale current();
    // A locale that follows the current locale, including later overrides.
    static Locale autoupdatingCurrent();
    // "en_US_POSIX": fixed, locale-independent output (full stop as decimal mark, no grouping
    // in printf-style formatting).
    static Locale posix();

    // Replaces the locale the environment gives (nullopt restores the environment's).
    static void overrideCurrent(std::optional<std::string> identifier);

    // The user's preferred languages, most preferred first, as language identifiers such as
    // "fr_CA" or "en": the entries of LANGUAGE (colon separated), then LC_ALL, LC_MESSAGES
    // and LANG, without repeats and without "C"/"POSIX". May be empty. Overridable for tests.
    static std::vector<std::string> preferredLanguages();
    static void overridePreferredLanguages(std::optional<std::vector<std::string>> languages);

    // The canonical identifier ("fr_FR", "en_US_POSIX"); for an autoupdating locale, that of
    // the current locale now.
    std::string identifier() const;
    // The language code ("fr"), the region code ("FR") when the identifier has one.
    std::string languageCode() const;
    std::optional<std::string> regionCode() const;
    bool isAutoupdating() const noexcept { return isAutoupdating_; }

    // The locale's decimal mark and grouping separator for numbers ("," and U+202F in French).
    std::string decimalSeparator() const;
    std::string groupingSeparator() const;

    // Two locales are equal when they resolve to the same identifier now.
    friend bool operator==(const Locale& a, const Locale& b) { return a.identifier() == b.identifier(); }

private:
    struct AutoupdatingTag {};
    explicit Locale(AutoupdatingTag);
    std::string identifier_;
    bool isAutoupdating_ = false;
};

// Normalises a POSIX or BCP 47 locale name ("fr_FR.UTF-8@euro", "fr-FR") to the identifier
// form used here ("fr_FR"); "C", "POSIX" and "" give "en_US_POSIX".
std::string normalizedLocaleIdentifier(const std::string& name);

}  // namespace fnd
