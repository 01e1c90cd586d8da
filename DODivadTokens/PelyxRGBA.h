#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "DODivadTokens/PelyxColorError.h"
#include "Platform/Foundation/JsonDecoder.h"
#include "Platform/Foundation/Result.h"

// The kit's colour value: red, green, blue and alpha in the sRGB space, each a finite number
// from 0 to 1. Written in files as "#RRGGBB" or, when not opaque, "#RRGGBBAA".
//
// Every constructor and every operation that yields a colour clamps each component: a value
// that is not finite (NaN or either infinity) becomes 0, values at or below 0 become 0 and
// values above 1 become 1. So plus infinity becomes 0, not 1. Equality compares the four
// components exactly. Nothing here fails except reading a hex text.
class PelyxRGBA {
public:
    static const PelyxRGBA white;
    static const PelyxRGBA black;

    constexpr PelyxRGBA(double red, double green, double blue, double alpha)
        : red_(clamped(red)), green_(clamped(green)), blue_(clamped(blue)), alpha_(clamped(alpha)) {}

    // From a 24-bit 0xRRGGBB value; the bits above 23 are ignored.
    static PelyxRGBA fromRgb(std::uint32_t rgb, double alpha = 1);

    // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA" (the "#" optional, white space around the text
    // ignored, ASCII hex digits of either case). A failure carries the caller's untrimmed text.
    static fnd::Result<PelyxRGBA, PelyxColorError> fromHex(std::string_view text);

    constexpr double red() const { return red_; }
    constexpr double green() const { return green_; }
    constexpr double blue() const { return blue_; }
    constexpr double alpha() const { return alpha_; }

    // (R << 16) | (G << 8) | B, with R, G, B the component bytes.
    std::uint32_t rgb() const;
    // "#RRGGBB" in upper case when the alpha byte is 255, else "#RRGGBBAA".
    std::string hexString() const;
    // True when the alpha byte is 255 (so 0.999 counts as opaque, 0.998 does not).
    bool isOpaque() const;

    PelyxRGBA withAlpha(double alpha) const;
    // Source-over onto an opaque background: the background's own alpha is ignored and the
    // result is opaque.
    PelyxRGBA composited(const PelyxRGBA& background) const;
    // Linear interpolation of all four components towards `other` by `fraction` (clamped to
    // 0...1; not finite gives 0).
    PelyxRGBA mixed(const PelyxRGBA& other, double fraction) const;

    // WCAG 2 relative luminance of the opaque colour (alpha ignored).
    double relativeLuminance() const;
    // WCAG 2 contrast ratio, from 1 to 21, of this colour drawn on `background`. A colour
    // that is not opaque is first composited over the background; the background is used
    // as it is.
    double contrastRatio(const PelyxRGBA& background) const;

    // JSON form: the hexString. A value that is not a string is a type mismatch; a text the
    // hex reader rejects is data corrupted, described by the hex reader's message.
    static PelyxRGBA fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    // A component as a byte: x 255, rounded to the nearest integer, halves away from zero.
    static int componentByte(double component);

    friend constexpr bool operator==(const PelyxRGBA&, const PelyxRGBA&) = default;

private:
    static constexpr double clamped(double value) {
        const bool isFinite = value == value && value <= std::numeric_limits<double>::max() &&
                              value >= std::numeric_limits<double>::lowest();
        if (!isFinite || value <= 0) return 0;
        return value > 1 ? 1 : value;
    }

    double red_;
    double green_;
    double blue_;
    double alpha_;
};

inline constexpr PelyxRGBA PelyxRGBA::white{1, 1, 1, 1};
inline constexpr PelyxRGBA PelyxRGBA::black{0, 0, 0, 1};

template <>
struct std::hash<PelyxRGBA> {
    std::size_t operator()(const PelyxRGBA& color) const noexcept;
};
