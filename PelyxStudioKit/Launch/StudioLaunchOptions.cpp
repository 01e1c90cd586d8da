/*
 * Turns the process's argument list into the typed options of one launch. The constructor looks
 * each key up with argument(), then passes most texts through a converter or an acceptance test,
 * so a text that fails leaves its own member empty and the others as they were. The tab, template
 * and variant are stored unchecked, and a refused data directory is kept in a member of its own.
 */
#include "PelyxStudioKit/Launch/StudioLaunchOptions.h"

#include <algorithm>

#include "DODivadCore/PelyxComponentCatalog.h"
#include "DODivadThemes/PelyxThemeID.h"
#include "PelyxStudioKit/Stores/StudioPaths.h"

namespace {

template <class Value, class Convert>
std::optional<Value> parsed(const std::optional<std::string>& text, Convert convert) {
    return text ? convert(*text) : std::nullopt;
}

std::optional<std::string> keptWhen(const std::optional<std::string>& text, bool (*isAccepted)(const std::string&)) {
    return text && isAccepted(*text) ? text : std::nullopt;
}

}  // namespace

std::optional<std::string> StudioLaunchOptions::argument(std::string_view key,
                                                         const std::vector<std::string>& arguments) {
    std::string flag(1, '-');
    flag += key;
    const auto found = std::find(arguments.begin(), arguments.end(), flag);
    // A flag in last position has no value to return. In {"studio", "-studioTab", "-studioTheme",
    // "x"} the tab becomes "-studioTheme", and the theme lookup still finds "x".
    if (found == arguments.end() || std::next(found) == arguments.end()) return std::nullopt;
    return *std::next(found);
}

StudioLaunchOptions::StudioLaunchOptions(const std::vector<std::string>& arguments) {
    const auto value = [&](std::string_view key) { return argument(key, arguments); };

    section = parsed<StudioSection>(value("studioSection"), fromRawValue<StudioSection>);
    componentID = keptWhen(value("studioComponent"),
                           [](const std::string& id) { return PelyxComponentCatalog::info(id).has_value(); });
    themeID = keptWhen(value("studioTheme"), [](const std::string& id) { return PelyxThemeID(id).isValid(); });
    appearance = parsed<PelyxAppearance>(value("studioAppearance"), fromRawValue<PelyxAppearance>);
    // The folder the studio writes into: made absolute against the current folder and
    // normalised, so it names the same place for every store of the process.
    if (const auto given = value("studioDataDirectory"); given && !given->empty()) {
        // Exactly one of the two members receives the path, so a refused folder leaves
        // dataDirectory empty.
        std::string path = StudioPaths::absoluteNormalized(*given);
        (StudioPaths::isUsableDataDirectory(path) ? dataDirectory : refusedDataDirectory) = std::move(path);
    }
    language = keptWhen(value("studioLanguage"), [](const std::string& code) { return code == "en" || code == "fr"; });
    detailTab = value("studioTab");
    template_ = value("studioTemplate");
    // An absent option is unequal to "1", so it gives false, as "true" does.
    captureOnly = value("studioCapture") == std::optional<std::string>("1");
    variantID = value("studioVariant");
    backdrop = parsed<PreviewBackdrop>(value("studioBackdrop"), fromRawValue<PreviewBackdrop>);
}
