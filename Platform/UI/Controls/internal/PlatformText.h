#pragma once

// The platform's own texts for the controls (see Controls/PlatformText.h), and the sentence an
// empty search shows.

#include <string>

#include "Platform/UI/Controls/PlatformText.h"

namespace ui::controls {

using ui::platformText;

// "No Results for “query”" in the environment's language.
std::string noResultsText(const std::string& query, const EnvironmentValues& environment);

}  // namespace ui::controls
