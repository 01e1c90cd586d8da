#pragma once

// Colours written as hex digits: the one reader and writer behind a colour picker's field and
// the colour values files hold, so that both take and give the same texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The four 8-bit sRGB components of a hex text; alpha 255 is opaque.
struct HexColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    friend bool operator==(const HexColor&, const HexColor&) = default;
};

// "RGB" (each digit doubled, opaque), "RRGGBB" (opaque) or "RRGGBBAA", after at most one "#":
// ASCII hex digits of either case and nothing else, so white space, a sign, "0x" or a second
// "#" make the text no colour. Callers that accept white space around the text trim it first.
std::optional<HexColor> readHexColor(std::string_view text);

// When a written text carries the alpha digits.
enum class HexAlpha : std::uint8_t { always, never, unlessOpaque };

// "#RRGGBB" or "#RRGGBBAA" in upper-case digits.
std::string writeHexColor(const HexColor& color, HexAlpha alpha);

// A component from 0 to 1 as a byte: × 255, rounded halves away from zero (0.5 gives 128).
// Below 0 and NaN give 0, above 1 gives 255.
std::uint8_t hexByte(double component);

}  // namespace ui
