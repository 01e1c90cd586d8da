#pragma once

// The platform's environment keys. Read with `cx.environment().get<ui::ColorSchemeKey>()`,
// write with `.environment<ui::ColorSchemeKey>(ui::ColorScheme::dark)`. The window sets the
// system's values (scheme, contrast, text size, accessibility settings) at its root; tests
// set them through TestHost.

#include "Platform/UI/Environment.h"

namespace ui {

#define PELYX_UI_PLATFORM_KEY(Name, member_)                                          \
    struct Name {                                                                     \
        using Value = decltype(detail::PlatformEnvironment::member_);                 \
        static constexpr auto member = &detail::PlatformEnvironment::member_;         \
        static Value defaultValue() { return detail::PlatformEnvironment{}.member_; } \
    };

PELYX_UI_PLATFORM_KEY(ColorSchemeKey, colorScheme)
PELYX_UI_PLATFORM_KEY(ColorSchemeContrastKey, colorSchemeContrast)
PELYX_UI_PLATFORM_KEY(DynamicTypeSizeKey, dynamicTypeSize)
PELYX_UI_PLATFORM_KEY(LayoutDirectionKey, layoutDirection)
PELYX_UI_PLATFORM_KEY(LocaleKey, locale)
// CLDR calendar name ("gregorian"); empty means the locale's calendar.
PELYX_UI_PLATFORM_KEY(CalendarKey, calendar)
// IANA time zone ("Europe/Paris"); empty means the system's.
PELYX_UI_PLATFORM_KEY(TimeZoneKey, timeZone)
// Device pixels per point of the window.
PELYX_UI_PLATFORM_KEY(DisplayScaleKey, displayScale)
// Regular on desktop windows; previews and tests may say compact.
PELYX_UI_PLATFORM_KEY(HorizontalSizeClassKey, horizontalSizeClass)
// False inside a `.disabled(true)` subtree.
PELYX_UI_PLATFORM_KEY(IsEnabledKey, isEnabled)
PELYX_UI_PLATFORM_KEY(ControlSizeKey, controlSize)
// True inside the nearest focusable view while it has keyboard focus.
PELYX_UI_PLATFORM_KEY(IsFocusedKey, isFocused)
// True inside a shown presentation (sheet, popover, ...).
PELYX_UI_PLATFORM_KEY(IsPresentedKey, isPresented)
PELYX_UI_PLATFORM_KEY(IsScrollEnabledKey, isScrollEnabled)
PELYX_UI_PLATFORM_KEY(ScrollIndicatorsKey, scrollIndicators)
// The font of text without an explicit font (nullopt: body).
PELYX_UI_PLATFORM_KEY(FontKey, font)
PELYX_UI_PLATFORM_KEY(FontWeightKey, fontWeight)
PELYX_UI_PLATFORM_KEY(FontDesignKey, fontDesign)
PELYX_UI_PLATFORM_KEY(ItalicKey, isItalic)
PELYX_UI_PLATFORM_KEY(MonospacedDigitKey, hasMonospacedDigits)
// The foreground style (nullopt: the primary label colour).
PELYX_UI_PLATFORM_KEY(ForegroundStyleKey, foregroundStyle)
// The tint of controls (nullopt: the accent colour).
PELYX_UI_PLATFORM_KEY(TintKey, tint)
PELYX_UI_PLATFORM_KEY(LineLimitKey, lineLimit)
PELYX_UI_PLATFORM_KEY(MultilineTextAlignmentKey, multilineTextAlignment)
PELYX_UI_PLATFORM_KEY(TruncationModeKey, truncationMode)
PELYX_UI_PLATFORM_KEY(MinimumScaleFactorKey, minimumScaleFactor)
PELYX_UI_PLATFORM_KEY(TextCaseKey, textCase)
PELYX_UI_PLATFORM_KEY(TrackingKey, tracking)
PELYX_UI_PLATFORM_KEY(LineSpacingKey, lineSpacing)
PELYX_UI_PLATFORM_KEY(TextSelectionKey, isTextSelectionEnabled)
PELYX_UI_PLATFORM_KEY(ImageScaleKey, imageScale)
PELYX_UI_PLATFORM_KEY(SymbolRenderingModeKey, symbolRenderingMode)
PELYX_UI_PLATFORM_KEY(SymbolEffectKey, symbolEffect)
// True inside `.redacted()`: text and images draw as placeholder shapes.
PELYX_UI_PLATFORM_KEY(RedactedKey, isRedacted)
PELYX_UI_PLATFORM_KEY(ReduceTransparencyKey, accessibilityReduceTransparency)
PELYX_UI_PLATFORM_KEY(ReduceMotionKey, accessibilityReduceMotion)
PELYX_UI_PLATFORM_KEY(DifferentiateWithoutColorKey, accessibilityDifferentiateWithoutColor)
PELYX_UI_PLATFORM_KEY(InvertColorsKey, accessibilityInvertColors)
PELYX_UI_PLATFORM_KEY(VoiceOverEnabledKey, accessibilityVoiceOverEnabled)
PELYX_UI_PLATFORM_KEY(ShowButtonShapesKey, accessibilityShowButtonShapes)
PELYX_UI_PLATFORM_KEY(ButtonStyleKey, buttonStyle)
PELYX_UI_PLATFORM_KEY(DismissKey, dismiss)
PELYX_UI_PLATFORM_KEY(OpenURLKey, openURL)

#undef PELYX_UI_PLATFORM_KEY

}  // namespace ui
