#pragma once

// fnd::Bundle: a folder of resources with per-language text tables.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fnd {

// A bundle is a folder. Resources sit at its top or in per-language folders named by a
// language code with the extension "lproj" ("en.lproj", "fr.lproj", "pt_BR.lproj"); text
// tables are "<table>.strings" files in those folders (or at the top for a bundle that is
// itself a language folder).
//
// localizedString() chooses the language folder from the user's preferred languages
// (Locale::preferredLanguages(): "fr_CA" matches "fr_CA.lproj", "fr-CA.lproj", then
// "fr.lproj"), then the development language "en", then the top of the bundle; the first of
// these folders that holds the table answers, and a key that table lacks gives the default
// value. Tables are read once per process and cached; a lookup may come from any thread.
//
//   auto bundle = fnd::Bundle::at(fnd::Bundle::main().resourcePath() + "/kv-x.bundle");
//   bundle->localizedString("pelyx.close", "pelyx.close", "PelyxKit");
//
// Bundles are cheap handles; two opened at the same folder share their cache.
class Bundle {
public:
    // The folder of the running executable (its resource folder is the same folder).
    static Bundle main();
    // A bundle at a folder; nullopt when the path is not an existing folder.
    static std::optional<Bundle> at(const std::string& path);

    const std::string& bundlePath() const;
    const std::string& resourcePath() const;

    // The path of "<name>.<extension>" (or "<name>" for an empty extension): at the top of the
    // resource folder, else inside the preferred language folders in lookup order. Finds
    // folders too (path("fr", "lproj")). nullopt when there is none.
    std::optional<std::string> path(std::string_view name, std::string_view extension) const;
    // The same inside the language folder `localization` only.
    std::optional<std::string> path(std::string_view name, std::string_view extension,
                                    std::string_view localization) const;

    // The text for `key` in `table` ("Localizable" when empty), or `defaultValue`.
    std::string localizedString(std::string_view key, std::string_view defaultValue,
                                std::string_view table = "Localizable") const;

    // The language codes of the bundle's language folders, sorted.
    std::vector<std::string> localizations() const;
    // The bundle's language folders in the order lookups try them (best first).
    std::vector<std::string> preferredLocalizations() const;
    static constexpr const char* developmentLocalization = "en";

    friend bool operator==(const Bundle& a, const Bundle& b) { return a.state_ == b.state_; }

    struct State;

private:
    explicit Bundle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// The application's text for a key in the main bundle's "Localizable" table, or the key
// itself.
std::string localized(std::string_view key);

}  // namespace fnd
