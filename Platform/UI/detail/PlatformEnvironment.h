#pragma once

// The platform's own environment values, kept together so reading them is one pointer
// away and writing one copies a small record (copy on write).

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Actions.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/SymbolRenderingMode.h"
#include "Platform/UI/ViewTypes.h"

namespace ui {

class ButtonStyle;
enum class ImageScale : std::uint8_t { small, medium, large };
// Symbol animations: a pulse of opacity, and variable colour that lights the layers of a
// symbol one after another.
enum class SymbolEffect : std::uint8_t { pulse, variableColor, bounce };

// The foreground style and its secondary and tertiary levels when given explicitly.
struct ForegroundStyles {
    ShapeStyle primary;
    std::optional<ShapeStyle> secondary;
    std::optional<ShapeStyle> tertiary;
    friend bool operator==(const ForegroundStyles&, const ForegroundStyles&) = default;
};

namespace detail {

struct PlatformEnvironment {
    ColorScheme colorScheme = ColorScheme::light;
    ColorSchemeContrast colorSchemeContrast = ColorSchemeContrast::standard;
    DynamicTypeSize dynamicTypeSize = DynamicTypeSize::large;
    LayoutDirection layoutDirection = LayoutDirection::leftToRight;
    fnd::Locale locale = fnd::Locale::autoupdatingCurrent();
    std::string calendar;  // CLDR calendar name; empty: the locale's
    std::string timeZone;  // IANA identifier; empty: the system's
    double displayScale = 1;
    std::optional<UserInterfaceSizeClass> horizontalSizeClass = UserInterfaceSizeClass::regular;

    bool isEnabled = true;
    ControlSize controlSize = ControlSize::regular;
    bool isFocused = false;
    bool isPresented = false;
    bool isScrollEnabled = true;
    Visibility scrollIndicators = Visibility::automatic;

    std::optional<Font> font;
    std::optional<FontWeight> fontWeight;
    std::optional<FontDesign> fontDesign;
    bool isItalic = false;
    bool hasMonospacedDigits = false;
    std::optional<ForegroundStyles> foregroundStyle;
    std::optional<Color> tint;
    LineLimit lineLimit;
    TextAlignment multilineTextAlignment = TextAlignment::leading;
    TruncationMode truncationMode = TruncationMode::tail;
    double minimumScaleFactor = 1;
    std::optional<TextCase> textCase;
    double tracking = 0;
    double lineSpacing = 0;
    bool isTextSelectionEnabled = false;
    ImageScale imageScale = ImageScale::medium;
    SymbolRenderingMode symbolRenderingMode = SymbolRenderingMode::monochrome;
    std::optional<SymbolEffect> symbolEffect;
    bool isRedacted = false;  // text and images drawn as placeholders

    bool accessibilityReduceTransparency = false;
    bool accessibilityReduceMotion = false;
    bool accessibilityDifferentiateWithoutColor = false;
    bool accessibilityInvertColors = false;
    bool accessibilityVoiceOverEnabled = false;
    bool accessibilityShowButtonShapes = false;

    std::shared_ptr<const ButtonStyle> buttonStyle;
    DismissAction dismiss;
    OpenURLAction openURL;
};

}  // namespace detail
}  // namespace ui
