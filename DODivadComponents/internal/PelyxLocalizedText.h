#pragma once

// Titles and labels that callers give the kit as keys of the application's texts.

#include <optional>
#include <string>

#include "Platform/UI/Text.h"

namespace pelyx_components {

// The application's text for `key`, or none without a key.
inline std::optional<ui::Text> localizedText(const std::optional<std::string>& key) {
    return key ? std::optional(ui::Text::localized(*key)) : std::nullopt;
}

}  // namespace pelyx_components
