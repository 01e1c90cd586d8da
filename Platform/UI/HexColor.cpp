/*
 * Reads and writes colours as hex digits and turns unit components into bytes. Reading gives a
 * whole colour or nothing, and a written text reads back as the same colour unless a non-opaque
 * alpha was left out.
 */
#include "Platform/UI/HexColor.h"

#include <cmath>
#include <cstdio>

namespace ui {

namespace {

std::optional<std::uint8_t> digitValue(char digit) {
    if (digit >= '0' && digit <= '9') return std::uint8_t(digit - '0');
    if (digit >= 'a' && digit <= 'f') return std::uint8_t(digit - 'a' + 10);
    if (digit >= 'A' && digit <= 'F') return std::uint8_t(digit - 'A' + 10);
    return std::nullopt;
}

}  // namespace

std::optional<HexColor> readHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Only ASCII digits pass below, so counting bytes counts characters.
    const std::size_t count = text.size();
    if (count != 3 && count != 6 && count != 8) return std::nullopt;
    // Alpha starts opaque; only the eight-digit form overwrites it.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = digitValue(text[i]);
        if (!value) return std::nullopt;
        // The longer forms build a byte from two digits, high one first: "4F" stores 0x40, then
        // ors in 15.
        if (count == 3)
            bytes[i] = std::uint8_t(*value * 17);  // "a" is "aa"
        else
            bytes[i / 2] = std::uint8_t(i % 2 == 0 ? *value << 4 : bytes[i / 2] | *value);
    }
    return HexColor{bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::string writeHexColor(const HexColor& color, HexAlpha alpha) {
    const bool withAlpha = alpha == HexAlpha::always || (alpha == HexAlpha::unlessOpaque && color.alpha != 255);
    // Room for "#", eight digits and the terminator.
    char text[10];
    if (withAlpha)
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", color.red, color.green, color.blue, color.alpha);
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red, color.green, color.blue);
    return text;
}

std::uint8_t hexByte(double component) {
    // Negated because NaN fails every comparison: `component <= 0` would let it through to the
    // cast.
    if (!(component > 0)) return 0;
    if (component >= 1) return 255;
    return std::uint8_t(std::round(component * 255.0));  // std::round halves away from zero
}

}  // namespace ui
