#pragma once

// ui::MediaTime: a media time as a rational number of seconds (value / timescale), the way
// players address positions; seeks are made at a preferred timescale so that a position
// lands on a frame boundary of common frame rates.

#include <cmath>
#include <cstdint>

namespace ui {

struct MediaTime {
    std::int64_t value = 0;
    std::int32_t timescale = 600;

    // The nearest time to `seconds` at `timescale` (non-finite seconds give zero).
    static MediaTime fromSeconds(double seconds, std::int32_t timescale = 600) {
        if (!std::isfinite(seconds) || timescale <= 0) return {0, timescale > 0 ? timescale : 600};
        return {static_cast<std::int64_t>(std::llround(seconds * timescale)), timescale};
    }
    double seconds() const { return timescale > 0 ? static_cast<double>(value) / timescale : 0; }
    friend bool operator==(const MediaTime&, const MediaTime&) = default;
};

}  // namespace ui
