#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Animation.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

class ResolvedPelyxTheme;

namespace forms_internal {

// A number and how it reads.
struct HeaderValue {
    double number = 0;
    std::function<std::string(double)> format;
};

// The title with a formatted value beside it, or under it when the width offered is too
// narrow for both on one line (the slider's and the stepper's header). The value is semibold
// body text with monospaced digits, dimmed to `valueOpacity`, that counts to each new value
// with `count` (none: it changes at once).
ui::View valueHeader(const ui::Text& title, const std::optional<HeaderValue>& value, const ResolvedPelyxTheme& theme,
                     const std::optional<ui::Animation>& count, double valueOpacity = 1);

}  // namespace forms_internal
