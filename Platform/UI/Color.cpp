/*
 * Turns colour descriptions into concrete components. A `Color` is plain RGB, the name of a system
 * colour, or a mix of two other colours, and it stays in that form until `resolve` is given a
 * colour scheme and contrast. System names are then looked up in one table, and a mix resolves
 * both of its ends first and blends the results. The opacity multiplier of a colour is applied
 * last, whatever its kind.
 */
#include "Platform/UI/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Platform/UI/Environment.h"

namespace ui {

namespace detail {
// Keeps both ends unresolved, so a mix of system colours still follows light and dark. `Color`
// reaches this through a shared pointer to const, which lets copies share one mix and lets the two
// types contain each other.
struct ColorMix {
    Color from;
    Color to;
    double fraction;
    ColorMixSpace space;
    friend bool operator==(const ColorMix&, const ColorMix&) = default;
};
}  // namespace detail

namespace {

// Colours are 0xRRGGBB; the opacities stand apart and default to 1, so opaque entries list just
// four values.
struct SystemColorValues {
    std::uint32_t light, dark, lightIncreased, darkIncreased;
    float lightAlpha = 1, darkAlpha = 1, lightIncreasedAlpha = 1, darkIncreasedAlpha = 1;
};

// Light, dark, and increased-contrast values of the desktop palette.
SystemColorValues valuesOf(SystemColor color) {
    switch (color) {
        // Accent has no values of its own here and shares those of blue.
        case SystemColor::accent:
        case SystemColor::blue: return {0x007AFF, 0x0A84FF, 0x0040DD, 0x409CFF};
        case SystemColor::link: return {0x0068DA, 0x419CFF, 0x0040DD, 0x409CFF};
        case SystemColor::red: return {0xFF3B30, 0xFF453A, 0xD70015, 0xFF6961};
        case SystemColor::orange: return {0xFF9500, 0xFF9F0A, 0xC93400, 0xFFB340};
        case SystemColor::yellow: return {0xFFCC00, 0xFFD60A, 0xB25000, 0xFFD426};
        case SystemColor::green: return {0x28CD41, 0x32D74B, 0x248A3D, 0x30DB5B};
        case SystemColor::mint: return {0x00C7BE, 0x63E6E2, 0x0C817B, 0x66D4CF};
        case SystemColor::teal: return {0x30B0C7, 0x40C8E0, 0x008299, 0x5DE6FF};
        case SystemColor::cyan: return {0x32ADE6, 0x64D2FF, 0x0071A4, 0x70D7FF};
        case SystemColor::indigo: return {0x5856D6, 0x5E5CE6, 0x3634A3, 0x7D7AFF};
        case SystemColor::purple: return {0xAF52DE, 0xBF5AF2, 0x8944AB, 0xDA8FFF};
        case SystemColor::pink: return {0xFF2D55, 0xFF375F, 0xD30F45, 0xFF6482};
        case SystemColor::brown: return {0xA2845E, 0xAC8E68, 0x7F6545, 0xB59469};
        case SystemColor::gray: return {0x8E8E93, 0x98989D, 0x6C6C70, 0xAEAEB2};
        // The label colours are black on light and white on dark, and differ only in opacity: in
        // light mode 0.85, 0.5, 0.26 and 0.1 from primary to quaternary.
        case SystemColor::primary: return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0.85f, 0.85f, 1.0f, 1.0f};
        case SystemColor::secondary: return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0.5f, 0.55f, 0.7f, 0.75f};
        case SystemColor::tertiary: return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0.26f, 0.25f, 0.5f, 0.5f};
        case SystemColor::quaternary: return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0.1f, 0.1f, 0.25f, 0.3f};
        case SystemColor::placeholder: return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0.25f, 0.25f, 0.5f, 0.5f};
        case SystemColor::windowBackground: return {0xECECEC, 0x323232, 0xECECEC, 0x262626};
        case SystemColor::controlBackground: return {0xFFFFFF, 0x1E1E1E, 0xFFFFFF, 0x141414};
        case SystemColor::textBackground: return {0xFFFFFF, 0x1E1E1E, 0xFFFFFF, 0x000000};
        case SystemColor::underPageBackground: return {0x969696, 0x282828, 0x7A7A7A, 0x1E1E1E};
        case SystemColor::separator: return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0.1f, 0.1f, 0.3f, 0.35f};
        case SystemColor::selectedContentBackground: return {0x0063E1, 0x0059D1, 0x0040DD, 0x0050C0};
        case SystemColor::control: return {0xFFFFFF, 0x3C3C3C, 0xFFFFFF, 0x3C3C3C, 1, 0.25f, 1, 0.4f};
        case SystemColor::controlText: return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0.85f, 0.85f, 1, 1};
        case SystemColor::disabledControlText:
            return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0.25f, 0.25f, 0.5f, 0.5f};
        case SystemColor::shadow: return {0x000000, 0x000000, 0x000000, 0x000000};
    }
    // A value matching no case gets opaque black on light and white on dark.
    return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
}

// For 0xFF9500 this gives 1, 149/255 (about 0.58) and 0. Bits above the lowest 24 are ignored.
ResolvedColor fromRgb(std::uint32_t rgb, float alpha) {
    return {float(((rgb >> 16) & 0xff) / 255.0), float(((rgb >> 8) & 0xff) / 255.0), float((rgb & 0xff) / 255.0),
            alpha};
}

// `l` is lightness; `a` runs from green to red and `b` from blue to yellow, both 0 for greys.
struct OkLab {
    double l, a, b;
};

// OKLab from linear sRGB (Björn Ottosson's matrices).
OkLab toOkLab(double r, double g, double b) {
    // The inputs must be linear light, not the encoded components a colour stores. Each of these
    // rows sums to 1, so white gives 1 three times, and from that a lightness of about 1 with `a`
    // and `b` near 0.
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

void fromOkLab(const OkLab& lab, double& r, double& g, double& b) {
    // Cubing undoes the cube root in `toOkLab`, and the second matrix leads back to linear sRGB. A
    // blend can land a little outside 0 to 1, so callers should not count on that range.
    const double l = std::pow(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
    const double m = std::pow(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
    const double s = std::pow(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
    r = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s;
    g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s;
    b = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s;
}

ResolvedColor mixResolved(const ResolvedColor& from, const ResolvedColor& to, double fraction, ColorMixSpace space) {
    // Fractions outside 0 to 1 give one of the ends, never a colour beyond it.
    const double t = std::clamp(fraction, 0.0, 1.0);
    // Opacity is blended linearly in both spaces and does not weight the colour components.
    const float opacity = float(from.opacity + (to.opacity - from.opacity) * t);
    // Blends the encoded components directly: halfway from black to white is 0.5 in each.
    if (space == ColorMixSpace::device) {
        return {float(from.red + (to.red - from.red) * t), float(from.green + (to.green - from.green) * t),
                float(from.blue + (to.blue - from.blue) * t), opacity};
    }
    // Goes through linear light and OKLab for steps that look even. Halfway from black to white
    // the lightness is 0.5, which cubed gives 0.125 of linear light in each component, before
    // `fromLinear` encodes it again.
    const OkLab a = toOkLab(from.linearRed(), from.linearGreen(), from.linearBlue());
    const OkLab b = toOkLab(to.linearRed(), to.linearGreen(), to.linearBlue());
    const OkLab mixed{a.l + (b.l - a.l) * t, a.a + (b.a - a.a) * t, a.b + (b.b - a.b) * t};
    double r, g, bl;
    fromOkLab(mixed, r, g, bl);
    return ResolvedColor::fromLinear(r, g, bl, opacity);
}

}  // namespace

// Opacity is passed through as it is, because the transfer curve applies to light only.
ResolvedColor ResolvedColor::fromLinear(double r, double g, double b, double opacity) {
    return {float(fromLinearComponent(r)), float(fromLinearComponent(g)), float(fromLinearComponent(b)),
            float(opacity)};
}

std::string ResolvedColor::hex() const {
    // Clamping first keeps each component within two hex digits; 1.1 would otherwise give 281,
    // which needs three. Halves round up, so 0.5 becomes 128, or 80.
    auto byte = [](float c) { return int(std::lround(std::clamp(double(c), 0.0, 1.0) * 255)); };
    // Holds "#RRGGBBAA", nine characters, and the terminating null.
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(red), byte(green), byte(blue), byte(opacity));
    return text;
}

ResolvedColor resolveSystemColor(SystemColor color, ColorScheme scheme, ColorSchemeContrast contrast) {
    const SystemColorValues v = valuesOf(color);
    const bool isDark = scheme == ColorScheme::dark;
    // Increased contrast has its own light and dark values, so contrast chooses the pair and the
    // scheme chooses within it.
    if (contrast == ColorSchemeContrast::increased)
        return isDark ? fromRgb(v.darkIncreased, v.darkIncreasedAlpha)
                      : fromRgb(v.lightIncreased, v.lightIncreasedAlpha);
    return isDark ? fromRgb(v.dark, v.darkAlpha) : fromRgb(v.light, v.lightAlpha);
}

// `constinit` has these constants ready before any dynamic initialisation runs, so static objects
// in other source files can use them whatever the order of initialisation.
constinit const Color Color::clear{0, 0, 0, 0};
constinit const Color Color::black{0, 0, 0, 1};
constinit const Color Color::white{1, 1, 1, 1};
// From here on a constant holds only a system name. The same `red` is 0xFF3B30 on light and
// 0xFF453A on dark.
constinit const Color Color::gray{SystemColor::gray};
constinit const Color Color::red{SystemColor::red};
constinit const Color Color::orange{SystemColor::orange};
constinit const Color Color::yellow{SystemColor::yellow};
constinit const Color Color::green{SystemColor::green};
constinit const Color Color::mint{SystemColor::mint};
constinit const Color Color::teal{SystemColor::teal};
constinit const Color Color::cyan{SystemColor::cyan};
constinit const Color Color::blue{SystemColor::blue};
constinit const Color Color::indigo{SystemColor::indigo};
constinit const Color Color::purple{SystemColor::purple};
constinit const Color Color::pink{SystemColor::pink};
constinit const Color Color::brown{SystemColor::brown};
constinit const Color Color::primary{SystemColor::primary};
constinit const Color Color::secondary{SystemColor::secondary};
constinit const Color Color::accentColor{SystemColor::accent};
constinit const Color Color::windowBackground{SystemColor::windowBackground};
constinit const Color Color::controlBackground{SystemColor::controlBackground};
constinit const Color Color::textBackground{SystemColor::textBackground};
constinit const Color Color::separator{SystemColor::separator};

Color Color::fromWhite(double white, double opacity) { return Color(white, white, white, opacity); }

// The top eight bits of `rgb` are dropped, so opacity has to come through its own argument.
Color Color::fromHex(std::uint32_t rgb, double opacity) {
    return Color(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, opacity);
}

// Multiplies instead of replacing: 0.5 applied twice gives 0.25. As the factor is clamped to 0 to
// 1, a call can never make a colour more opaque again.
Color Color::opacity(double opacity) const {
    Color copy = *this;
    copy.opacityMultiplier_ = float(opacityMultiplier_ * std::clamp(opacity, 0.0, 1.0));
    return copy;
}

// Only records the mix, since the ends may be system colours whose components are not known yet.
// The fraction is stored as given and clamped when the mix is resolved.
Color Color::mix(const Color& other, double fraction, ColorMixSpace space) const {
    Color result;
    result.kind_ = Kind::mix;
    // The multiplier of this colour travels inside the copy stored as `from`; carrying it over
    // here too would apply it twice.
    result.opacityMultiplier_ = 1;
    result.mix_ = std::make_shared<const detail::ColorMix>(detail::ColorMix{*this, other, fraction, space});
    return result;
}

ResolvedColor Color::resolve(const EnvironmentValues& environment) const {
    const auto& platform = environment.platform();
    return resolve(platform.colorScheme, platform.colorSchemeContrast);
}

ResolvedColor Color::resolve(ColorScheme scheme, ColorSchemeContrast contrast) const {
    ResolvedColor result;
    switch (kind_) {
        case Kind::rgb: result = {red_, green_, blue_, opacity_}; break;
        case Kind::system: result = resolveSystemColor(system_, scheme, contrast); break;
        case Kind::mix:
            // Both ends use the same scheme and contrast, and each brings its own opacity
            // multiplier into the blend. An end that is a mix itself is resolved the same way, one
            // level down.
            result = mixResolved(mix_->from.resolve(scheme, contrast), mix_->to.resolve(scheme, contrast),
                                 mix_->fraction, mix_->space);
            break;
    }
    // Comes after the switch so that it covers all kinds. Secondary on light has opacity 0.5, and
    // with a multiplier of 0.5 it ends at 0.25.
    result.opacity *= opacityMultiplier_;
    return result;
}

// Compares descriptions, not resolved results: the system blue and an RGB colour with the same
// components are different, since only the first follows the scheme.
bool operator==(const Color& a, const Color& b) {
    if (a.kind_ != b.kind_ || a.opacityMultiplier_ != b.opacityMultiplier_) return false;
    switch (a.kind_) {
        case Color::Kind::rgb:
            return a.red_ == b.red_ && a.green_ == b.green_ && a.blue_ == b.blue_ && a.opacity_ == b.opacity_;
        case Color::Kind::system: return a.system_ == b.system_;
        // Copies share one mix, so the pointers settle that case at once. Mixes built separately
        // are equal if their ends, fraction and space are, which may lead back into this operator.
        case Color::Kind::mix: return a.mix_ == b.mix_ || *a.mix_ == *b.mix_;
    }
    return false;
}

}  // namespace ui
