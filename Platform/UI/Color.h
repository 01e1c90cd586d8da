#pragma once

// ui::Color: a colour that may depend on the environment. Either a fixed sRGB colour, a
// system colour resolved per colour scheme and contrast (the label colours, the accent
// colour, the named hues, window and control backgrounds, separators), or a mix of two
// colours. A colour is also a view (it fills the space offered) and a shape style.
//
//   ui::Color(0.2, 0.4, 0.8)                      // sRGB
//   ui::Color::accentColor.opacity(0.3)
//   theme.surface.mix(tint, 0.2, ui::ColorMixSpace::perceptual)
//   ui::ResolvedColor c = ui::Color::red.resolve(cx.environment());

#include <cstdint>
#include <memory>

#include "Platform/UI/ResolvedColor.h"
#include "Platform/UI/View.h"

namespace ui {

enum class ColorScheme : std::uint8_t { light, dark };
enum class ColorSchemeContrast : std::uint8_t { standard, increased };

// The space two colours are mixed in: perceptual is OKLab (even perceived steps), device is
// gamma-encoded sRGB.
enum class ColorMixSpace : std::uint8_t { perceptual, device };

// The system's named colours, each with light, dark and increased-contrast values.
enum class SystemColor : std::uint8_t {
    accent,
    primary,
    secondary,
    tertiary,
    quaternary,
    placeholder,
    red,
    orange,
    yellow,
    green,
    mint,
    teal,
    cyan,
    blue,
    indigo,
    purple,
    pink,
    brown,
    gray,
    windowBackground,
    controlBackground,
    textBackground,
    underPageBackground,
    separator,
    selectedContentBackground,
    control,
    controlText,
    disabledControlText,
    link,
    shadow,
};

namespace detail {
struct ColorMix;
}

class Color : public ViewModifiers<Color> {
public:
    // Transparent black.
    constexpr Color() = default;
    // An sRGB colour; components 0...1 (values outside are kept, as extended sRGB).
    constexpr Color(double red, double green, double blue, double opacity = 1)
        : kind_(Kind::rgb), red_(float(red)), green_(float(green)), blue_(float(blue)), opacity_(float(opacity)) {}
    constexpr explicit Color(SystemColor system) : kind_(Kind::system), system_(system) {}
    constexpr explicit Color(const ResolvedColor& c) : Color(c.red, c.green, c.blue, c.opacity) {}
    // Grey of the given white level.
    static Color fromWhite(double white, double opacity = 1);
    // 0xRRGGBB.
    static Color fromHex(std::uint32_t rgb, double opacity = 1);

    static const Color clear, black, white, gray, red, orange, yellow, green, mint, teal, cyan, blue, indigo, purple,
        pink, brown;
    // The label colours of the current scheme (primary is the default text colour).
    static const Color primary, secondary;
    static const Color accentColor;
    static const Color windowBackground, controlBackground, textBackground, separator;

    // This colour with its opacity multiplied by `opacity`.
    Color opacity(double opacity) const;
    // This colour moved `fraction` (0...1) of the way to `other`.
    Color mix(const Color& other, double fraction, ColorMixSpace space = ColorMixSpace::perceptual) const;

    ResolvedColor resolve(const EnvironmentValues& environment) const;
    ResolvedColor resolve(ColorScheme scheme, ColorSchemeContrast contrast = ColorSchemeContrast::standard) const;

    // Same kind and same components (system colours by name, mixes by their parts).
    friend bool operator==(const Color& a, const Color& b);

    bool isSystem() const { return kind_ == Kind::system; }
    SystemColor system() const { return system_; }

    operator View() const;

private:
    enum class Kind : std::uint8_t { rgb, system, mix };
    Kind kind_ = Kind::rgb;
    SystemColor system_ = SystemColor::primary;
    float red_ = 0, green_ = 0, blue_ = 0, opacity_ = 0;
    float opacityMultiplier_ = 1;
    std::shared_ptr<const detail::ColorMix> mix_;
};

// The fixed value of a system colour, e.g. for swatches that must not follow the scheme.
ResolvedColor resolveSystemColor(SystemColor color, ColorScheme scheme, ColorSchemeContrast contrast);

}  // namespace ui
