#pragma once

// ui::Animation: how a change moves from its old to its new value over time: timing curves
// (linear, ease in/out), springs, delays, speeds and repeats. Animations are attached to
// changes: `ui::withAnimation(anim, [&] { state.set(x); })`, `.animation(anim, value)`, or a
// binding's `.animation(anim)`. The frame pipeline interpolates opacity, offsets, scale,
// rotation, frames and colours; other changes jump.

#include <functional>
#include <optional>

#include "Platform/UI/Binding.h"

namespace ui {

class Animation {
public:
    // The platform's default: a smooth spring of 0.5 s.
    Animation();
    static Animation linear(double duration = 0.35);
    static Animation easeIn(double duration = 0.35);
    static Animation easeOut(double duration = 0.35);
    static Animation easeInOut(double duration = 0.35);
    // A spring that settles in about `response` seconds; damping 1 does not overshoot.
    static Animation spring(double response = 0.5, double dampingFraction = 0.825, double blendDuration = 0);
    static Animation interactiveSpring(double response = 0.15, double dampingFraction = 0.86,
                                       double blendDuration = 0.25);
    static Animation smooth(double duration = 0.5, double extraBounce = 0);
    static Animation snappy(double duration = 0.5, double extraBounce = 0);
    static Animation bouncy(double duration = 0.5, double extraBounce = 0);
    static Animation default_() { return Animation(); }

    Animation delay(double seconds) const;
    Animation speed(double factor) const;
    Animation repeatCount(int count, bool autoreverses = true) const;
    Animation repeatForever(bool autoreverses = true) const;

    // Progress from 0 to 1 (springs may overshoot) `elapsed` seconds after the change.
    double progress(double elapsed) const;
    // Seconds until the animation has settled (infinite when it repeats forever).
    double duration() const;
    bool isFinished(double elapsed) const { return elapsed >= duration(); }

    enum class Curve : std::uint8_t { linear, easeIn, easeOut, easeInOut, spring };
    Curve curve() const { return curve_; }
    // Duration of a timing curve, or the response of a spring.
    double baseDuration() const { return duration_; }
    double dampingFraction() const { return damping_; }
    double blendDuration() const { return blend_; }
    double delayValue() const { return delay_; }
    double speedValue() const { return speed_; }

    friend bool operator==(const Animation&, const Animation&) = default;

private:
    static Animation timing(Curve curve, double duration);

    Curve curve_ = Curve::spring;
    double duration_ = 0.5;
    double damping_ = 1;
    double blend_ = 0;
    double delay_ = 0;
    double speed_ = 1;
    int repeats_ = 1;  // 0: forever
    bool autoreverses_ = false;
};

// Runs `body` with its state changes animated by `animation` (nullopt: not animated); calls
// `completion` when the animation has finished.
void withAnimation(const std::optional<Animation>& animation, const std::function<void()>& body,
                   std::function<void()> completion = {});

template <class T>
Binding<T> Binding<T>::animation(const Animation& animation) const {
    return Binding<T>(get_, [set = set_, animation](const T& value) { withAnimation(animation, [&] { set(value); }); });
}

}  // namespace ui
