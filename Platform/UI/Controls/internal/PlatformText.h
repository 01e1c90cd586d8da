#pragma once

// The texts the platform's own controls show or speak ("Cancel", "Back", "Search"...), in the
// interface language the environment's locale names: English, or French. Any other language,
// and any text the table lacks, stays in English.

#include <string>
#include <string_view>

#include "Platform/UI/Environment.h"

namespace ui::controls {

std::string platformText(std::string_view english, const EnvironmentValues& environment);

// "No Results for “query”" in the environment's language.
std::string noResultsText(const std::string& query, const EnvironmentValues& environment);

}  // namespace ui::controls
