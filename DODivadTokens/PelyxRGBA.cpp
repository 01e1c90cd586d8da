/*
 * Converts colours between components, bytes, hex text and JSON, and does the arithmetic for
 * blending and contrast. Components stay as doubles and are rounded to bytes just for hex text,
 * rgb() and the opacity test. Results are built through the constructor, which clamps them, so the
 * methods here need no range checks of their own.
 */
#include "DODivadTokens/PelyxRGBA.h"

#include <algorithm>
#include <cmath>

#include "DODivadCore/PelyxHashing.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/HexColor.h"
#include "Platform/UI/ResolvedColor.h"

namespace {

// Shifts the wanted byte down and masks off the rest: 0x336699 shifted by 16 gives 0x33, which is
// 51 / 255 = 0.2.
double byteFraction(std::uint64_t value, int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; }

}  // namespace

PelyxRGBA PelyxRGBA::fromRgb(std::uint32_t rgb, double alpha) {
    return PelyxRGBA(byteFraction(rgb, 16), byteFraction(rgb, 8), byteFraction(rgb, 0), alpha);
}

fnd::Result<PelyxRGBA, PelyxColorError> PelyxRGBA::fromHex(std::string_view text) {
    const auto bytes = ui::readHexColor(fnd::trimmingWhitespaceAndNewlines(text));
    // Reading uses the trimmed text, but the error keeps the caller's own.
    if (!bytes) return PelyxColorError{std::string(text)};
    auto fraction = [](std::uint8_t byte) { return static_cast<double>(byte) / 255.0; };
    return PelyxRGBA(fraction(bytes->red), fraction(bytes->green), fraction(bytes->blue), fraction(bytes->alpha));
}

PelyxRGBA PelyxRGBA::fromJson(const fnd::JsonDecoder::Node& node) {
    const std::string text = node.string();
    // A value of another type has already been reported as a mismatch by the read above; this
    // check keeps it from being reported again as bad hex text.
    if (node.value().isString()) {
        auto color = fromHex(text);
        if (color) return *color;
        node.fail(color.error().description());
    }
    // A placeholder returned after a failure; the failed node, not the colour, tells the caller.
    return black;
}

fnd::JsonValue PelyxRGBA::toJson() const { return hexString(); }

int PelyxRGBA::componentByte(double component) { return ui::hexByte(component); }

std::uint32_t PelyxRGBA::rgb() const {
    return (static_cast<std::uint32_t>(componentByte(red_)) << 16) |
           (static_cast<std::uint32_t>(componentByte(green_)) << 8) | static_cast<std::uint32_t>(componentByte(blue_));
}

std::string PelyxRGBA::hexString() const {
    const ui::HexColor bytes{ui::hexByte(red_), ui::hexByte(green_), ui::hexByte(blue_), ui::hexByte(alpha_)};
    return ui::writeHexColor(bytes, ui::HexAlpha::unlessOpaque);
}

bool PelyxRGBA::isOpaque() const { return componentByte(alpha_) == 255; }

PelyxRGBA PelyxRGBA::withAlpha(double alpha) const { return PelyxRGBA(red_, green_, blue_, alpha); }

PelyxRGBA PelyxRGBA::composited(const PelyxRGBA& background) const {
    // Black at alpha 0.5 over white gives 1 * 0.5 + 0 * 0.5 = 0.5 in each channel.
    const auto over = [this](double back, double front) { return back * (1 - alpha_) + front * alpha_; };
    return PelyxRGBA(over(background.red_, red_), over(background.green_, green_), over(background.blue_, blue_), 1);
}

PelyxRGBA PelyxRGBA::mixed(const PelyxRGBA& other, double fraction) const {
    const double t = clamped(fraction);
    // Alpha is mixed like the colour channels and does not weight them, so a fully transparent
    // colour still pulls the result towards its red, green and blue.
    const auto towards = [t](double from, double to) { return from + (to - from) * t; };
    return PelyxRGBA(towards(red_, other.red_), towards(green_, other.green_), towards(blue_, other.blue_),
                     towards(alpha_, other.alpha_));
}

double PelyxRGBA::relativeLuminance() const { return ui::ResolvedColor::luminance(red_, green_, blue_); }

double PelyxRGBA::contrastRatio(const PelyxRGBA& background) const {
    // Half-transparent black on white is measured as the 0.5 grey it shows as, about 3.98 to 1
    // instead of 21 to 1.
    const PelyxRGBA foreground = isOpaque() ? *this : composited(background);
    return ui::ResolvedColor::contrastRatioOfLuminances(foreground.relativeLuminance(), background.relativeLuminance());
}

std::size_t std::hash<PelyxRGBA>::operator()(const PelyxRGBA& color) const noexcept {
    // Hashes the exact components, as equality compares them, and not the bytes: two colours can
    // share a hex text and still be unequal.
    std::size_t seed = pelyxHashDouble(color.red());
    pelyxHashCombine(seed, pelyxHashDouble(color.green()));
    pelyxHashCombine(seed, pelyxHashDouble(color.blue()));
    pelyxHashCombine(seed, pelyxHashDouble(color.alpha()));
    return seed;
}
