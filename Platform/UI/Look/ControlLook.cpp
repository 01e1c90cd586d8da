/*
 * Turns environment values into the sizes, fonts and colours the controls draw with. Metrics come
 * from a fixed row per control size, multiplied by the text scale; palettes are built once and
 * shared by reference. The overloads taking an environment pick out its inputs and hand them to
 * the plain ones, except that dark with Reduce Transparency has a palette of its own. The tint
 * stays outside the palettes because it can differ from one environment to the next.
 */
#include "Platform/UI/Look/ControlLook.h"

#include <cmath>

#include "Platform/UI/FocusRingColors.h"

namespace ui::controls {

namespace {

// Unscaled points. The rows below are filled by position, so the member order matters.
struct SizeRow {
    double height, padding, radius, indicator, spacing;
};

// Desktop proportions: a regular push button is 24 points high with 6-point corners.
constexpr SizeRow rowOf(ControlSize size) {
    switch (size) {
        case ControlSize::mini: return {16, 6, 4, 10, 4};
        case ControlSize::small: return {20, 8, 5, 12, 5};
        case ControlSize::regular: return {24, 10, 6, 14, 6};
        case ControlSize::large: return {30, 12, 8, 16, 7};
        case ControlSize::extraLarge: return {36, 14, 10, 18, 8};
    }
    // Reached only by a value outside the enumerators, which gets the regular row.
    return {24, 10, 6, 14, 6};
}

ControlPalette makeLight() {
    ControlPalette p;
    p.bezel = Color::white;
    p.bezelPressed = Color::fromHex(0xE2E2E4);
    p.bezelHovered = Color::fromHex(0xF8F8F8);
    p.bezelStroke = Color(0, 0, 0, 0.13);
    p.bezelShadow = Color(0, 0, 0, 0.12);
    p.field = Color::white;
    p.fieldStroke = Color(0, 0, 0, 0.18);
    p.track = Color(0, 0, 0, 0.09);
    p.knob = Color::white;
    p.selectedSegment = Color::white;
    p.label = Color(0, 0, 0, 0.85);
    p.secondaryLabel = Color(0, 0, 0, 0.5);
    p.separator = Color(0, 0, 0, 0.1);
    // The accent colour, not the environment's tint: a shared palette is built without an
    // environment.
    p.highlight = Color::accentColor;
    p.highlightLabel = Color::white;
    p.panel = Color::fromWhite(0.97, 0.97);
    p.panelStroke = Color(0, 0, 0, 0.12);
    p.scrim = Color(0, 0, 0, 0.22);
    return p;
}

ControlPalette makeDark() {
    ControlPalette p;
    // The dark bezels are white at rising opacity, 0.16 at rest, 0.2 hovered and 0.26 pressed, so
    // each state looks lighter than the one before.
    p.bezel = Color(1, 1, 1, 0.16);
    p.bezelPressed = Color(1, 1, 1, 0.26);
    p.bezelHovered = Color(1, 1, 1, 0.2);
    p.bezelStroke = Color(1, 1, 1, 0.07);
    p.bezelShadow = Color(0, 0, 0, 0.3);
    p.field = Color(1, 1, 1, 0.06);
    p.fieldStroke = Color(1, 1, 1, 0.16);
    p.track = Color(1, 1, 1, 0.16);
    p.knob = Color::fromHex(0xDCDCDC);
    p.selectedSegment = Color::fromHex(0x68686C);
    p.label = Color(1, 1, 1, 0.88);
    p.secondaryLabel = Color(1, 1, 1, 0.55);
    p.separator = Color(1, 1, 1, 0.12);
    p.highlight = Color::accentColor;
    p.highlightLabel = Color::white;
    p.panel = Color::fromHex(0x2C2C2E, 0.97);
    p.panelStroke = Color(1, 1, 1, 0.14);
    p.scrim = Color(0, 0, 0, 0.5);
    return p;
}

// Under Reduce Transparency nothing lets what lies behind show through a control: the dark
// bezels become the solid colour they show over the window's background, so they look the
// same there and stay legible over anything else.
ControlPalette makeDarkOpaque() {
    ControlPalette p = makeDark();
    // Blends white over the window's grey: 0x32 / 255 is about 0.196, so a share of 0.16 gives
    // 0.196 + 0.804 * 0.16, about 0.325. The shares must match the opacities in makeDark() for the
    // two looks to agree.
    const auto overWindow = [](double whiteShare) {
        constexpr double window = 0x32 / 255.0;
        return Color::fromWhite(window + (1 - window) * whiteShare);
    };
    p.bezel = overWindow(0.16);
    p.bezelPressed = overWindow(0.26);
    p.bezelHovered = overWindow(0.2);
    return p;
}

}  // namespace

ControlMetrics controlMetrics(ControlSize size, DynamicTypeSize typeSize) {
    const SizeRow row = rowOf(size);
    // Controls grow with the text they hold, rounded to whole points.
    const double scale = dynamicTypeScale(typeSize);
    // Each length is rounded by itself: at a scale of 1.1 a height of 24 becomes 26.4 and then 26,
    // and a radius of 6 becomes 6.6 and then 7.
    auto scaled = [scale](double v) { return std::round(v * scale); };
    return {scaled(row.height), scaled(row.padding), scaled(row.radius), scaled(row.indicator), scaled(row.spacing)};
}

ControlMetrics controlMetrics(const EnvironmentValues& environment) {
    const auto& platform = environment.platform();
    return controlMetrics(platform.controlSize, platform.dynamicTypeSize);
}

Font controlFont(ControlSize size) {
    switch (size) {
        case ControlSize::mini: return Font::caption2;
        case ControlSize::small: return Font::subheadline;
        case ControlSize::regular:
        case ControlSize::large: return Font::body;
        case ControlSize::extraLarge: return Font::title3;
    }
    return Font::body;
}

const ControlPalette& controlPalette(ColorScheme scheme) {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const ControlPalette light = makeLight();
    static const ControlPalette dark = makeDark();
    return scheme == ColorScheme::dark ? dark : light;
}

const ControlPalette& controlPalette(const EnvironmentValues& environment) {
    const auto& platform = environment.platform();
    // Light needs no such variant, since its three bezel colours are already solid.
    if (platform.colorScheme == ColorScheme::dark && platform.accessibilityReduceTransparency) {
        static const ControlPalette darkOpaque = makeDarkOpaque();
        return darkOpaque;
    }
    return controlPalette(platform.colorScheme);
}

Color controlTint(const EnvironmentValues& environment) {
    const auto& tint = environment.platform().tint;
    return tint ? *tint : Color::accentColor;
}

View focusRing(const Shape& shape, bool isShown, const EnvironmentValues& environment) {
    return (isShown ? FocusRingColors::resolve(controlTint(environment), environment) : FocusRingColors::clear())
        .around(shape);
}

Color markColor(const Color& fill, const EnvironmentValues& environment) {
    // Resolved first, so a fill that varies with the environment is judged by the colour actually
    // shown. Pure yellow has a luminance of about 0.93 and gets the dark mark; pure blue, about
    // 0.07, gets white.
    const ResolvedColor c = fill.resolve(environment);
    // WCAG 2 relative luminance; above one half the fill is light enough for a dark mark (the
    // accent blues and greens keep white).
    return c.relativeLuminance() > 0.5 ? Color(0, 0, 0, 0.85) : Color::white;
}

View controlTitle(View title, const EnvironmentValues& environment) {
    const auto& platform = environment.platform();
    // A font set in the environment wins; the control size's font only fills the gap.
    if (!platform.font) title = title.font(controlFont(platform.controlSize));
    return title.opacity(platform.isEnabled ? 1 : disabledOpacity).accessibilityHidden(true).allowsHitTesting(false);
}

// Mixes in 18 percent black, so a full channel drops to about 0.82.
Color pressedTint(const Color& tint) { return tint.mix(Color::black, 0.18, ColorMixSpace::device); }

}  // namespace ui::controls
