#include "DODivadTokens/PelyxRGBA.h"

#include "DODivadCore/PelyxHashing.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/ResolvedColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::optional<int> hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

double byteFraction(std::uint64_t value, int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; }

}  // namespace

PelyxRGBA PelyxRGBA::fromRgb(std::uint32_t rgb, double alpha) {
    return PelyxRGBA(byteFraction(rgb, 16), byteFraction(rgb, 8), byteFraction(rgb, 0), alpha);
}

fnd::Result<PelyxRGBA, PelyxColorError> PelyxRGBA::fromHex(std::string_view text) {
    const PelyxColorError failure{std::string(text)};
    std::string digits = fnd::trimmingWhitespaceAndNewlines(text);
    if (!digits.empty() && digits.front() == '#') digits.erase(0, 1);
    // Only ASCII hex digits pass, so counting bytes here counts characters.
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return failure;
    std::uint64_t value = 0;
    for (const char digit : digits) {
        const auto digitValue = hexDigitValue(digit);
        if (!digitValue) return failure;
        value = value * 16 + static_cast<std::uint64_t>(*digitValue);
        if (digits.size() == 3) value = value * 16 + static_cast<std::uint64_t>(*digitValue);
    }
    if (digits.size() == 8)
        return PelyxRGBA(byteFraction(value, 24), byteFraction(value, 16), byteFraction(value, 8),
                         byteFraction(value, 0));
    return PelyxRGBA(byteFraction(value, 16), byteFraction(value, 8), byteFraction(value, 0), 1);
}

PelyxRGBA PelyxRGBA::fromJson(const fnd::JsonDecoder::Node& node) {
    const std::string text = node.string();
    if (node.value().isString()) {
        auto color = fromHex(text);
        if (color) return *color;
        node.fail(color.error().description());
    }
    return black;
}

fnd::JsonValue PelyxRGBA::toJson() const { return hexString(); }

int PelyxRGBA::componentByte(double component) {
    // std::round rounds halves away from zero: 0.5 x 255 = 127.5 gives 128.
    return static_cast<int>(std::round(component * 255.0));
}

std::uint32_t PelyxRGBA::rgb() const {
    return (static_cast<std::uint32_t>(componentByte(red_)) << 16) |
           (static_cast<std::uint32_t>(componentByte(green_)) << 8) | static_cast<std::uint32_t>(componentByte(blue_));
}

std::string PelyxRGBA::hexString() const {
    char text[10];
    if (isOpaque()) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", componentByte(red_), componentByte(green_),
                      componentByte(blue_));
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", componentByte(red_), componentByte(green_),
                      componentByte(blue_), componentByte(alpha_));
    }
    return text;
}

bool PelyxRGBA::isOpaque() const { return componentByte(alpha_) == 255; }

PelyxRGBA PelyxRGBA::withAlpha(double alpha) const { return PelyxRGBA(red_, green_, blue_, alpha); }

PelyxRGBA PelyxRGBA::composited(const PelyxRGBA& background) const {
    const auto over = [this](double back, double front) { return back * (1 - alpha_) + front * alpha_; };
    return PelyxRGBA(over(background.red_, red_), over(background.green_, green_), over(background.blue_, blue_), 1);
}

PelyxRGBA PelyxRGBA::mixed(const PelyxRGBA& other, double fraction) const {
    const double t = clamped(fraction);
    const auto towards = [t](double from, double to) { return from + (to - from) * t; };
    return PelyxRGBA(towards(red_, other.red_), towards(green_, other.green_), towards(blue_, other.blue_),
                     towards(alpha_, other.alpha_));
}

double PelyxRGBA::relativeLuminance() const { return ui::ResolvedColor::luminance(red_, green_, blue_); }

double PelyxRGBA::contrastRatio(const PelyxRGBA& background) const {
    const PelyxRGBA foreground = isOpaque() ? *this : composited(background);
    return ui::ResolvedColor::contrastRatioOfLuminances(foreground.relativeLuminance(), background.relativeLuminance());
}

std::size_t std::hash<PelyxRGBA>::operator()(const PelyxRGBA& color) const noexcept {
    std::size_t seed = pelyxHashDouble(color.red());
    pelyxHashCombine(seed, pelyxHashDouble(color.green()));
    pelyxHashCombine(seed, pelyxHashDouble(color.blue()));
    pelyxHashCombine(seed, pelyxHashDouble(color.alpha()));
    return seed;
}
