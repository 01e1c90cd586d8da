#pragma once

#include <cstdint>

#include "Platform/UI/Component.h"

namespace navigation_internal {

// A list row's count at its trailing end: the number in the environment's locale, in the
// secondary style on one line, spoken after the row's label.
struct CountBadgeModifier : ui::ViewModifier<CountBadgeModifier> {
    std::int64_t count = 0;

    ui::View body(ui::Context& cx, ui::View content) const;
};

inline CountBadgeModifier countBadge(std::int64_t count) { return {.count = count}; }

}  // namespace navigation_internal
