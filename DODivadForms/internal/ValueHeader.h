#pragma once

#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

#include <optional>
#include <string>

class ResolvedPelyxTheme;

namespace forms_internal {

/// The title with a formatted value beside it, or under it when the width offered is too
/// narrow for both on one line (the slider's and the stepper's header). The value is semibold
/// body text with monospaced digits, dimmed to `valueOpacity`.
ui::View valueHeader(const ui::Text& title, const std::optional<std::string>& value, const ResolvedPelyxTheme& theme,
                     double valueOpacity = 1);

}  // namespace forms_internal
