#pragma once

// A colour resolved for one environment: sRGB components (gamma-encoded, 0...1 for colours
// inside the sRGB gamut) and opacity, not premultiplied. This is what the display list
// carries and what the renderer paints.

#include <cmath>
#include <string>

namespace ui {

struct ResolvedColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float opacity = 1;

    friend bool operator==(const ResolvedColor&, const ResolvedColor&) = default;

    // Linear-light components (the sRGB transfer function removed), as used by luminance and
    // contrast rules.
    double linearRed() const { return toLinear(red); }
    double linearGreen() const { return toLinear(green); }
    double linearBlue() const { return toLinear(blue); }

    // The sRGB colour whose linear-light components are given.
    static ResolvedColor fromLinear(double red, double green, double blue, double opacity);

    // "#RRGGBBAA" with components rounded to 0...255, for dumps and tests.
    std::string hex() const;

    static double toLinear(double component) {
        const double magnitude = std::fabs(component);
        const double value = magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
        return std::copysign(value, component);
    }
    static double fromLinearComponent(double component) {
        const double magnitude = std::fabs(component);
        const double value = magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055;
        return std::copysign(value, component);
    }
};

}  // namespace ui
