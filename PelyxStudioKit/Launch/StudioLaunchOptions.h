#pragma once

// What the studio reads from its process arguments at start-up. Each option is a pair: a hyphen
// followed by the key ("-studioSection"), then the value. Every value is validated while
// parsing; one that fails its test behaves as if the option were absent, and the others are
// still honoured. Each window parses the arguments once and hands the result to its model.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DODivadThemes/PelyxAppearance.h"
#include "PelyxStudioKit/Launch/StudioSection.h"
#include "PelyxStudioKit/Preview/PreviewBackdrop.h"

struct StudioLaunchOptions {
    std::optional<StudioSection> section;       // "studioSection": a section raw value
    std::optional<std::string> componentID;     // "studioComponent": a component the kit has
    std::optional<std::string> themeID;         // "studioTheme": a well-formed theme id
    std::optional<PelyxAppearance> appearance;  // "studioAppearance": system, light or dark
    std::optional<std::string> dataDirectory;   // "studioDataDirectory": absolute, normalised
    // A "studioDataDirectory" that names no folder the studio can keep its files in (an entry
    // that is not a folder, such as a file, a device or a symbolic link, or the root folder):
    // the default folder is used instead, and the application says so. An empty value is
    // ignored without a word, like any value that does not fit.
    std::optional<std::string> refusedDataDirectory;
    std::optional<std::string> language;      // "studioLanguage": "en" or "fr"
    std::optional<std::string> detailTab;     // "studioTab": as given
    std::optional<std::string> template_;     // "studioTemplate": as given
    bool captureOnly = false;                 // "studioCapture": true only for "1"
    std::optional<std::string> variantID;     // "studioVariant": as given
    std::optional<PreviewBackdrop> backdrop;  // "studioBackdrop": a backdrop raw value

    StudioLaunchOptions() = default;
    // Parses the process's arguments, the program path first.
    explicit StudioLaunchOptions(const std::vector<std::string>& arguments);

    // The element after the first one equal to "-" + key, whatever it holds (even another flag);
    // none when the flag is absent or last. Matching is exact; later occurrences are ignored.
    static std::optional<std::string> argument(std::string_view key, const std::vector<std::string>& arguments);

    friend bool operator==(const StudioLaunchOptions&, const StudioLaunchOptions&) = default;
};
