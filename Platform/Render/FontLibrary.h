#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace render {

// The font families the renderer draws with, loaded from the files of their Debian packages.
//
// Designs map to families: the default design is Inter (every weight, upright and italic),
// monospaced is JetBrains Mono (drawn with ligatures off), serif is DejaVu Serif, and rounded
// falls back to Inter, since no rounded face ships with the system's font packages. DejaVu Sans
// draws the scripts Inter lacks (Hebrew, Arabic, ...), WenQuanYi Micro Hei the Chinese,
// Japanese and Korean ones, and Noto Color Emoji the emoji, in colour. Material Icons draws
// the symbols.
class FontLibrary {
public:
    static constexpr std::string_view systemFamily = "Inter";
    static constexpr std::string_view monospacedFamily = "JetBrains Mono";
    static constexpr std::string_view serifFamily = "DejaVu Serif";
    static constexpr std::string_view fallbackFamily = "DejaVu Sans";
    static constexpr std::string_view symbolFamily = "Material Icons";
    static constexpr std::string_view ideographFamily = "WenQuanYi Micro Hei";
    static constexpr std::string_view emojiFamily = "Noto Color Emoji";

    // Loads every family once (later calls return the first answer). Returns one message per
    // missing family, naming the package to install ("Missing font Inter: install the Debian
    // package fonts-inter"); empty when all are loaded. A family the system's font
    // configuration already lists is only checked, not registered again, and the ideograph and
    // emoji faces never are: Qt opens them the first time a text needs one. Creates a headless
    // Qt GUI application first when the process has none. Main thread only.
    static const std::vector<std::string>& load();

    // The messages for the families whose files are absent below `fontRoot` (normally
    // "/usr/share/fonts"), without loading anything: the start-up check, testable on any tree.
    static std::vector<std::string> missingFamilies(std::string_view fontRoot);
};

}  // namespace render
