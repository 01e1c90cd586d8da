#pragma once

// Haptic and sound feedback a view asks for when a value changes. Desktop hardware has no
// haptic engine: the host may play nothing, but the request is recorded (TestHost).

#include <cstdint>
#include <string>

namespace ui {

enum class SensoryFeedback : std::uint8_t {
    success,
    warning,
    error,
    selection,
    increase,
    decrease,
    start,
    stop,
    alignment,
    levelChange,
    impact,
};

std::string feedbackName(SensoryFeedback feedback);

}  // namespace ui
