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

    // WCAG 2 relative luminance of the colour, opacity ignored: 0 for black, 1 for white.
    double relativeLuminance() const { return luminance(red, green, blue); }
    // WCAG 2 contrast ratio with `other`, both taken as opaque: from 1 (equal luminance) to 21.
    double contrastRatio(const ResolvedColor& other) const {
        return contrastRatioOfLuminances(relativeLuminance(), other.relativeLuminance());
    }

    // The contrast rules themselves, for callers that hold components of their own (the kit's
    // colour values, pixels read back from a frame). Every luminance and contrast figure of the
    // system comes from these three functions.
    //
    // WCAG 2 relative luminance of gamma-encoded sRGB components (Rec. 709 weights).
    static double luminance(double red, double green, double blue) {
        return luminanceOfLinear(toLinear(red), toLinear(green), toLinear(blue));
    }
    // The same from linear-light components.
    static double luminanceOfLinear(double red, double green, double blue) {
        return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
    }
    // WCAG 2 contrast ratio of two relative luminances: the lighter over the darker, each with
    // the 0.05 flare of the viewing conditions.
    static double contrastRatioOfLuminances(double first, double second) {
        const double lighter = first > second ? first : second;
        const double darker = first > second ? second : first;
        return (lighter + 0.05) / (darker + 0.05);
    }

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
        const double value =
            magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055;
        return std::copysign(value, component);
    }
};

}  // namespace ui
