/*
 * Computes how far an animated change has got at a given time. The static makers clamp their
 * input, and the modifiers return an altered copy, so calls chain and leave the original as it
 * was. progress() takes the delay off the elapsed time, scales by the speed, divides by the length
 * of one run and shapes the fraction with the curve. duration() works out the same run length, so
 * the two must be changed together.
 */
#include "Platform/UI/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ui {

Animation::Animation() = default;

Animation Animation::timing(Curve curve, double duration) {
    Animation animation;
    animation.curve_ = curve;
    animation.duration_ = std::max(0.0, duration);
    return animation;
}

Animation Animation::linear(double duration) { return timing(Curve::linear, duration); }
Animation Animation::easeIn(double duration) { return timing(Curve::easeIn, duration); }
Animation Animation::easeOut(double duration) { return timing(Curve::easeOut, duration); }
Animation Animation::easeInOut(double duration) { return timing(Curve::easeInOut, duration); }

Animation Animation::spring(double response, double dampingFraction, double blendDuration) {
    Animation animation;
    animation.curve_ = Curve::spring;
    // The floor keeps the response above zero, because progress() divides by it to get omega.
    animation.duration_ = std::max(0.01, response);
    // Damping stays above zero so that the swing decays: bouncy(0.5, 0.9) asks for -0.2 and gets
    // 0.01.
    animation.damping_ = std::clamp(dampingFraction, 0.01, 1.0);
    animation.blend_ = std::max(0.0, blendDuration);
    return animation;
}

Animation Animation::interactiveSpring(double response, double dampingFraction, double blendDuration) {
    return spring(response, dampingFraction, blendDuration);
}

// Smooth, snappy and bouncy springs: extra bounce lowers the damping.
Animation Animation::smooth(double duration, double extraBounce) { return spring(duration, 1.0 - extraBounce); }
Animation Animation::snappy(double duration, double extraBounce) { return spring(duration, 0.85 - extraBounce); }
Animation Animation::bouncy(double duration, double extraBounce) { return spring(duration, 0.7 - extraBounce); }

Animation Animation::delay(double seconds) const {
    Animation copy = *this;
    copy.delay_ += std::max(0.0, seconds);
    return copy;
}

Animation Animation::speed(double factor) const {
    Animation copy = *this;
    // A zero or negative factor leaves the speed as it was, so duration() never divides by zero.
    if (factor > 0) copy.speed_ *= factor;
    return copy;
}

Animation Animation::repeatCount(int count, bool autoreverses) const {
    Animation copy = *this;
    copy.repeats_ = std::max(1, count);
    copy.autoreverses_ = autoreverses;
    return copy;
}

Animation Animation::repeatForever(bool autoreverses) const {
    Animation copy = *this;
    // Zero marks endless repeats; repeatCount() raises its count to at least 1, so it cannot set
    // this by accident.
    copy.repeats_ = 0;
    copy.autoreverses_ = autoreverses;
    return copy;
}

namespace {

// Cubic bezier timing with control points (x1, y1), (x2, y2), as CSS and the platform use.
double bezier(double t, double x1, double y1, double x2, double y2) {
    auto sample = [](double a1, double a2, double u) {
        return 3 * a1 * u * (1 - u) * (1 - u) + 3 * a2 * u * u * (1 - u) + u * u * u;
    };
    // Halves the range of u until the curve's x matches t, then reads y there. This relies on x
    // rising with u, which holds while x1 and x2 lie within 0 to 1. Thirty halvings narrow u to
    // about 1e-9.
    double low = 0, high = 1, u = t;
    for (int i = 0; i < 30; ++i) {
        u = (low + high) / 2;
        if (sample(x1, x2, u) < t)
            low = u;
        else
            high = u;
    }
    return sample(y1, y2, u);
}

}  // namespace

double Animation::duration() const {
    if (repeats_ == 0) return std::numeric_limits<double>::infinity();
    double single = duration_;
    if (curve_ == Curve::spring) {
        // A critically damped spring settles in about its response; underdamped ones ring on.
        single = duration_ * (damping_ >= 1 ? 1.5 : 1.5 / std::max(0.3, damping_));
    }
    // Speed shortens the runs but not the delay: a 0.4 s curve with delay 0.1, speed 2 and 3
    // repeats takes 0.1 + 0.4 * 3 / 2 = 0.7 s.
    return delay_ + single * repeats_ / speed_;
}

double Animation::progress(double elapsed) const {
    const double active = (elapsed - delay_) * speed_;
    if (active <= 0) return 0;
    double single = duration_;
    if (curve_ == Curve::spring) single = duration_ * (damping_ >= 1 ? 1.5 : 1.5 / std::max(0.3, damping_));
    // A curve of zero length is complete once the delay has passed; returning here also avoids
    // dividing by zero.
    if (single <= 0) return 1;
    double t = active / single;
    if (repeats_ != 0 && t >= repeats_) {
        // Settled: an autoreversing animation with an even count ends where it started.
        return autoreverses_ && repeats_ % 2 == 0 ? 0 : 1;
    }
    const double cycle = std::floor(t);
    t -= cycle;
    // Odd runs play backwards: t = 1.25 is run 1 at 0.25, which is mirrored to 0.75.
    if (autoreverses_ && int(cycle) % 2 == 1) t = 1 - t;
    switch (curve_) {
        case Curve::linear: return t;
        case Curve::easeIn: return bezier(t, 0.42, 0, 1, 1);
        case Curve::easeOut: return bezier(t, 0, 0, 0.58, 1);
        case Curve::easeInOut: return bezier(t, 0.42, 0, 0.58, 1);
        case Curve::spring: {
            // A damped harmonic oscillator whose period is the response.
            const double time = t * single;
            const double omega = 2 * std::numbers::pi / duration_;
            const double zeta = damping_;
            // At damping 1 omegaD would be 0 and the formula below would divide by it, so the
            // critically damped form is used.
            if (zeta >= 1) return 1 - (1 + omega * time) * std::exp(-omega * time);
            const double omegaD = omega * std::sqrt(1 - zeta * zeta);
            return 1 - std::exp(-zeta * omega * time) *
                           (std::cos(omegaD * time) + zeta * omega / omegaD * std::sin(omegaD * time));
        }
    }
    return t;
}

}  // namespace ui
