/*
 * Resolves locale names from callers or the environment to one canonical spelling, and answers
 * language, region and separator questions through ICU. A fixed Locale stores its normalised
 * identifier; an autoupdating one stores none and looks up the current locale whenever
 * identifier() is called, which the language, region and separator accessors go through.
 * Process-wide overrides share one mutex and take precedence over the environment variables.
 * Separator lookups use a cache of ICU symbols that has a mutex of its own.
 */
#include "Platform/Foundation/Locale.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "Platform/Foundation/internal/Icu.h"

namespace fnd {

namespace {

constexpr const char* posixIdentifier = "en_US_POSIX";

struct Overrides {
    std::mutex mutex;
    std::optional<std::string> current;
    std::optional<std::vector<std::string>> preferredLanguages;
};

Overrides& overrides() {
    static Overrides instance;
    return instance;
}

// A variable set to an empty string counts as unset, so the caller's search moves on to the next
// one.
std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

bool isPosixName(const std::string& name) {
    // Drops the encoding and modifier first, so "C.UTF-8" counts as "C" and ".UTF-8" as an empty
    // name.
    std::string base = name.substr(0, name.find_first_of(".@"));
    return base.empty() || base == "C" || base == "POSIX";
}

// Symbols of a locale, built once per identifier: building them loads locale data.
const icu::DecimalFormatSymbols& symbolsOf(const std::string& identifier) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<icu::DecimalFormatSymbols>> cache;
    std::lock_guard lock(mutex);
    // The reference handed out stays valid after the lock is released: entries are never erased,
    // and the symbols sit behind a pointer of their own.
    auto& entry = cache[identifier];
    if (!entry) {
        UErrorCode status = U_ZERO_ERROR;
        entry = std::make_unique<icu::DecimalFormatSymbols>(internal::icuLocale(identifier), status);
        // When the symbols cannot be built, the root locale's take their place and are cached
        // under the same identifier.
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            entry = std::make_unique<icu::DecimalFormatSymbols>(icu::Locale::getRoot(), status);
        }
    }
    return *entry;
}

}  // namespace

std::string normalizedLocaleIdentifier(const std::string& name) {
    if (isPosixName(name)) return posixIdentifier;
    // "fr-FR.UTF-8" becomes "fr-FR", then "fr_FR", before ICU sees it.
    std::string base = name.substr(0, name.find_first_of(".@"));
    std::replace(base.begin(), base.end(), '-', '_');
    icu::Locale canonical = icu::Locale::createCanonical(base.c_str());
    std::string language = canonical.isBogus() ? std::string() : canonical.getLanguage();
    // A language subtag is two to eight letters; anything else is not a locale.
    bool isLanguage = language.size() >= 2 && language.size() <= 8 &&
                      std::all_of(language.begin(), language.end(),
                                  [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    if (!isLanguage) return posixIdentifier;
    return canonical.getName();
}

Locale::Locale(std::string identifier) : identifier_(normalizedLocaleIdentifier(identifier)) {}

Locale::Locale(AutoupdatingTag) : isAutoupdating_(true) {}

Locale Locale::current() {
    {
        auto& state = overrides();
        std::lock_guard lock(state.mutex);
        if (state.current) return Locale(*state.current);
    }
    // The first variable with a value decides: LC_ALL=C gives en_US_POSIX even when LANG names
    // French.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environmentValue(variable)) return Locale(*value);
    }
    if (auto languages = environmentValue("LANGUAGE")) return Locale(languages->substr(0, languages->find(':')));
    return posix();
}

Locale Locale::autoupdatingCurrent() { return Locale(AutoupdatingTag{}); }

Locale Locale::posix() {
    // Normalising an identifier asks ICU to canonicalise it (thousands of instructions), and
    // text code asks for this locale per character.
    static const Locale locale(posixIdentifier);
    return locale;
}

void Locale::overrideCurrent(std::optional<std::string> identifier) {
    auto& state = overrides();
    std::lock_guard lock(state.mutex);
    state.current = std::move(identifier);
}

std::vector<std::string> Locale::preferredLanguages() {
    {
        auto& state = overrides();
        std::lock_guard lock(state.mutex);
        if (state.preferredLanguages) return *state.preferredLanguages;
    }
    std::vector<std::string> names;
    if (auto list = environmentValue("LANGUAGE")) {
        std::size_t start = 0;
        // The <= lets a trailing colon yield one last empty entry, after which start passes the
        // end; isPosixName() filters empty entries out below.
        while (start <= list->size()) {
            std::size_t end = list->find(':', start);
            if (end == std::string::npos) end = list->size();
            names.push_back(list->substr(start, end - start));
            start = end + 1;
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environmentValue(variable)) names.push_back(*value);
    }
    std::vector<std::string> languages;
    for (const auto& name : names) {
        if (isPosixName(name)) continue;
        // Normalised forms are compared, so "fr-FR" and "fr_FR.UTF-8" give a single "fr_FR" at the
        // earlier position.
        std::string identifier = normalizedLocaleIdentifier(name);
        if (std::find(languages.begin(), languages.end(), identifier) == languages.end())
            languages.push_back(identifier);
    }
    return languages;
}

void Locale::overridePreferredLanguages(std::optional<std::vector<std::string>> languages) {
    auto& state = overrides();
    std::lock_guard lock(state.mutex);
    // An empty vector is still an override, meaning no preferred languages; only nullopt goes back
    // to the environment.
    state.preferredLanguages = std::move(languages);
}

std::string Locale::identifier() const { return isAutoupdating_ ? current().identifier_ : identifier_; }

std::string Locale::languageCode() const { return internal::icuLocale(identifier()).getLanguage(); }

std::optional<std::string> Locale::regionCode() const {
    std::string region = internal::icuLocale(identifier()).getCountry();
    // A bare language such as "fr" has no region; ICU reports that as an empty string.
    if (region.empty()) return std::nullopt;
    return region;
}

std::string Locale::decimalSeparator() const {
    return internal::fromIcu(symbolsOf(identifier()).getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string Locale::groupingSeparator() const {
    return internal::fromIcu(symbolsOf(identifier()).getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
}

}  // namespace fnd
