#pragma once

// The bounds of a slider's or stepper's value, both included. A range whose upper bound is
// below its lower bound is treated as the single value of its lower bound.

namespace ui {

struct ClosedRange {
    double lower = 0;
    double upper = 1;

    double span() const { return upper > lower ? upper - lower : 0; }
    double clamp(double value) const {
        if (!(value >= lower)) return lower;  // NaN becomes the lower bound
        return value > upper ? (upper > lower ? upper : lower) : value;
    }
    friend bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

}  // namespace ui
