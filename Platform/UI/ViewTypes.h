#pragma once

// Small value vocabularies shared by views and modifiers: text alignment, truncation, text
// case, content modes, control sizes, edges of transitions and the like.

#include <cstdint>
#include <optional>

namespace ui {

// Alignment of the lines of multi-line text.
enum class TextAlignment : std::uint8_t { leading, center, trailing };

// Where text that does not fit is cut: "…abc", "ab…c", "abc…".
enum class TruncationMode : std::uint8_t { head, middle, tail };

enum class TextCase : std::uint8_t { uppercase, lowercase };

// How resizable content fills a frame of another aspect ratio.
enum class ContentMode : std::uint8_t { fit, fill };

// The size at which controls draw.
enum class ControlSize : std::uint8_t { mini, small, regular, large, extraLarge };

// The width class of a window: desktop windows are regular; tests and previews may say compact.
enum class UserInterfaceSizeClass : std::uint8_t { compact, regular };

enum class RoundedCornerStyle : std::uint8_t { circular, continuous };

// Visibility of scroll indicators and similar chrome.
enum class Visibility : std::uint8_t { automatic, visible, hidden };

// The arrow-key commands a focused view receives.
enum class MoveCommandDirection : std::uint8_t { up, down, left, right };

enum class HoverPhaseKind : std::uint8_t { active, ended };

// Where a view's hover is, in its own coordinates, while the pointer moves over it.
struct HoverPhase {
    HoverPhaseKind kind = HoverPhaseKind::ended;
    double x = 0;
    double y = 0;
};

// How a view's accessibility children relate to it.
enum class AccessibilityChildBehavior : std::uint8_t { ignore, contain, combine };

enum class AccessibilityAdjustmentDirection : std::uint8_t { increment, decrement };

// How a line limit range applies: lines fixed between `minimum` and `maximum`, and whether
// the text reserves the height of `minimum` lines even when it has fewer.
struct LineLimit {
    std::optional<int> minimum;
    std::optional<int> maximum;
    bool reservesSpace = false;

    friend bool operator==(const LineLimit&, const LineLimit&) = default;
};

}  // namespace ui
