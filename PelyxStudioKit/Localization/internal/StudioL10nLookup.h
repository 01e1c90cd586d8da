#pragma once

// The table search of StudioL10n::text on a given bundle, for tests with fixture bundles.

#include <string>
#include <string_view>

#include "Platform/Foundation/Bundle.h"

namespace StudioL10n {

// The text of the first of the eleven tables of `bundle` that holds the key, else the key.
std::string textIn(const fnd::Bundle& bundle, std::string_view key);

}  // namespace StudioL10n
