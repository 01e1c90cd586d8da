#include "PelyxStudioKit/Localization/StudioL10n.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "PelyxStudioKit/Localization/StudioBundle.h"
#include "PelyxStudioKit/Localization/internal/StudioL10nLookup.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Locale.h"

namespace StudioL10n {
namespace {

// A table answers with this when it lacks the key; no real text is a lone U+0001.
constexpr std::string_view missing = "\x01";

struct LanguageOverride {
    std::mutex lock;
    std::optional<fnd::Bundle> bundle;
    // The system's locale, kept while the current locale is replaced by the language's.
    std::optional<fnd::Locale> systemLocale;
    // The languages preferred before the chosen one was put first (the kit's texts follow them).
    std::optional<std::vector<std::string>> systemLanguages;
};

LanguageOverride& languageOverride() {
    static LanguageOverride instance;
    return instance;
}

// Only plain codes ("en", "fr", "pt_BR", "zh-Hans") name a language folder; anything else,
// such as a path, is no language.
bool isLanguageCode(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == '_' || character == '-';
    });
}

std::optional<fnd::Bundle> languageFolder(std::string_view code) {
    if (!isLanguageCode(code)) return std::nullopt;
    const std::string path = fnd::Files::join(StudioBundle::bundle().resourcePath(), std::string(code) + ".lproj");
    if (!fnd::Files::isDirectory(path)) return std::nullopt;
    return fnd::Bundle::at(path);
}

fnd::Bundle currentBundle() {
    LanguageOverride& state = languageOverride();
    std::lock_guard guard(state.lock);
    return state.bundle ? *state.bundle : StudioBundle::bundle();
}

// The texts found so far, by language (the bundle's folder and the order of the localizations
// it prefers, which decide every answer) and key: a screen evaluated again asks for the same
// few dozen texts, each of which would search up to eleven tables. Keys are literals and
// languages few, so it stays small. Its lock is never held while tables are searched.
class TextCache {
public:
    std::optional<std::string> find(const std::string& language, std::string_view key) {
        std::lock_guard guard(lock_);
        const auto texts = languages_.find(language);
        if (texts == languages_.end()) return std::nullopt;
        const auto found = texts->second.find(key);
        if (found == texts->second.end()) return std::nullopt;
        return found->second;
    }
    void insert(const std::string& language, std::string_view key, const std::string& text) {
        std::lock_guard guard(lock_);
        languages_[language].emplace(std::string(key), text);
    }

private:
    std::mutex lock_;
    std::map<std::string, std::map<std::string, std::string, std::less<>>> languages_;
};

TextCache& textCache() {
    static TextCache instance;
    return instance;
}

std::string languageOf(const fnd::Bundle& bundle) {
    std::string language = bundle.resourcePath();
    for (const std::string& code : bundle.preferredLocalizations()) language += "|" + code;
    return language;
}

}  // namespace

std::string text(std::string_view key) {
    const fnd::Bundle bundle = currentBundle();
    const std::string language = languageOf(bundle);
    if (std::optional<std::string> cached = textCache().find(language, key)) return *std::move(cached);
    std::string found = textIn(bundle, key);
    textCache().insert(language, key, found);
    return found;
}

std::string textIn(const fnd::Bundle& bundle, std::string_view key) {
    for (const std::string_view table : tables) {
        std::string found = bundle.localizedString(key, missing, table);
        if (found != missing) return found;
    }
    return std::string(key);
}

std::string format(std::string_view key, std::initializer_list<fnd::FormatArgument> arguments) {
    const std::string pattern = text(key);
    auto filled = fnd::format(pattern, arguments);
    return filled ? std::move(filled).value() : pattern;
}

void setLanguage(const std::optional<std::string>& languageCode) {
    std::optional<fnd::Bundle> folder = languageCode ? languageFolder(*languageCode) : std::nullopt;
    LanguageOverride& state = languageOverride();
    std::lock_guard guard(state.lock);
    state.bundle = std::move(folder);
    if (!languageCode || !isLanguageCode(*languageCode)) {
        if (state.systemLocale) fnd::Locale::overrideCurrent(state.systemLocale->identifier());
        state.systemLocale.reset();
        if (state.systemLanguages) fnd::Locale::overridePreferredLanguages(state.systemLanguages);
        state.systemLanguages.reset();
        return;
    }
    if (!state.systemLocale) state.systemLocale = fnd::Locale::current();
    if (!state.systemLanguages) state.systemLanguages = fnd::Locale::preferredLanguages();
    // The kit's own texts ("Close", "Success"...) come from its bundle in the preferred language.
    std::vector<std::string> languages{*languageCode};
    for (const std::string& language : *state.systemLanguages)
        if (language != *languageCode) languages.push_back(language);
    fnd::Locale::overridePreferredLanguages(std::move(languages));
    const fnd::Locale language(*languageCode);
    const bool systemSpeaksIt =
        state.systemLocale->languageCode() == language.languageCode() && !(*state.systemLocale == fnd::Locale::posix());
    fnd::Locale::overrideCurrent(systemSpeaksIt ? state.systemLocale->identifier() : language.identifier());
}

std::optional<std::string> text(std::string_view key, std::string_view languageCode, std::string_view table) {
    const auto folder = languageFolder(languageCode);
    if (!folder) return std::nullopt;
    std::string found = folder->localizedString(key, missing, table);
    if (found == missing) return std::nullopt;
    return found;
}

}  // namespace StudioL10n
