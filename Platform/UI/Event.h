#pragma once

// Input events as the host delivers them to a window: pointer, scroll, key and text input.
// Locations are in window points (origin top-left). The host maps the platform's keys:
// `command` is the primary shortcut modifier (Ctrl on Linux), `option` is Alt, `control` is
// the Super/Meta key.

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/UI/Geometry.h"

namespace ui {

struct EventModifiers {
    std::uint8_t bits = 0;

    static const EventModifiers none, shift, control, option, command, capsLock, numericPad, function;

    constexpr EventModifiers() = default;
    constexpr explicit EventModifiers(std::uint8_t bits) : bits(bits) {}
    constexpr EventModifiers operator|(EventModifiers other) const {
        return EventModifiers(std::uint8_t(bits | other.bits));
    }
    constexpr bool contains(EventModifiers other) const { return (bits & other.bits) == other.bits; }
    constexpr bool isEmpty() const { return bits == 0; }
    friend constexpr bool operator==(EventModifiers, EventModifiers) = default;
};
inline constexpr EventModifiers EventModifiers::none{std::uint8_t(0)};
inline constexpr EventModifiers EventModifiers::shift{std::uint8_t(1)};
inline constexpr EventModifiers EventModifiers::control{std::uint8_t(2)};
inline constexpr EventModifiers EventModifiers::option{std::uint8_t(4)};
inline constexpr EventModifiers EventModifiers::command{std::uint8_t(8)};
inline constexpr EventModifiers EventModifiers::capsLock{std::uint8_t(16)};
inline constexpr EventModifiers EventModifiers::numericPad{std::uint8_t(32)};
inline constexpr EventModifiers EventModifiers::function{std::uint8_t(64)};

// A key by the character it types (lower case for letters) or a named key. Named keys use
// private-use code points.
struct KeyEquivalent {
    char32_t character = 0;

    static const KeyEquivalent upArrow, downArrow, leftArrow, rightArrow, escape, delete_, deleteForward, home, end,
        pageUp, pageDown, clear, tab, space, return_;

    friend constexpr bool operator==(KeyEquivalent, KeyEquivalent) = default;
    // "a", "return", "upArrow"... for dumps and menus.
    std::string name() const;
};
inline constexpr KeyEquivalent KeyEquivalent::upArrow{0xF700};
inline constexpr KeyEquivalent KeyEquivalent::downArrow{0xF701};
inline constexpr KeyEquivalent KeyEquivalent::leftArrow{0xF702};
inline constexpr KeyEquivalent KeyEquivalent::rightArrow{0xF703};
inline constexpr KeyEquivalent KeyEquivalent::deleteForward{0xF728};
inline constexpr KeyEquivalent KeyEquivalent::home{0xF729};
inline constexpr KeyEquivalent KeyEquivalent::end{0xF72B};
inline constexpr KeyEquivalent KeyEquivalent::pageUp{0xF72C};
inline constexpr KeyEquivalent KeyEquivalent::pageDown{0xF72D};
inline constexpr KeyEquivalent KeyEquivalent::clear{0xF739};
inline constexpr KeyEquivalent KeyEquivalent::escape{0x1B};
inline constexpr KeyEquivalent KeyEquivalent::delete_{0x7F};
inline constexpr KeyEquivalent KeyEquivalent::tab{0x09};
inline constexpr KeyEquivalent KeyEquivalent::space{0x20};
inline constexpr KeyEquivalent KeyEquivalent::return_{0x0D};

enum class PointerButton : std::uint8_t { primary, secondary, middle };

struct PointerEvent {
    enum class Kind : std::uint8_t { down, up, moved, cancelled };
    Kind kind = Kind::moved;
    Point location;
    PointerButton button = PointerButton::primary;
    // 1 for a single click, 2 for the second click of a double click...
    int clickCount = 1;
    EventModifiers modifiers;
};

// A scroll of the wheel or trackpad: how far the content should move, in points (positive
// y shows content further down, positive x content further right).
struct ScrollEvent {
    Point location;
    double deltaX = 0;
    double deltaY = 0;
    EventModifiers modifiers;
};

// A pinch or twist on a trackpad or touch screen: `magnification` is the relative change of
// size since the last event (0.1 grows by 10 %, −0.1 shrinks), `rotation` the turn in degrees,
// clockwise on screen.
struct MagnifyEvent {
    Point location;
    double magnification = 0;
    double rotation = 0;
};

struct KeyEvent {
    enum class Phase : std::uint8_t { down, repeat, up };
    Phase phase = Phase::down;
    KeyEquivalent key;
    // The text the key types, if any ("A" with shift).
    std::string characters;
    EventModifiers modifiers;
    // The character the same physical key gives without shift on the current layout ("]" for
    // the key that types "}" with shift on a US layout), when the desktop reports it. Shortcuts
    // are named by that key: Ctrl+Shift+] is the key "]" pressed with Ctrl and Shift.
    std::optional<KeyEquivalent> unshiftedKey;
};

// Text from the keyboard or an input method: committed text replaces the composition (and
// the selection); a non-empty `composition` is text being composed, shown underlined, with
// the caret at `compositionCursor` (a byte offset into it).
struct TextInputEvent {
    std::string committed;
    std::string composition;
    int compositionCursor = 0;
};

// The pointer's look over a view.
enum class PointerStyle : std::uint8_t {
    automatic,
    arrow,
    pointingHand,
    text,
    grab,
    grabbing,
    resizeLeftRight,
    resizeUpDown,
    resizeDiagonal,
    crosshair,
    notAllowed
};

}  // namespace ui
