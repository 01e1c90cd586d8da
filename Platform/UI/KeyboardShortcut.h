#pragma once

// Keyboard shortcuts of buttons and menu items, and key presses seen by views.

#include <cstdint>
#include <string>

#include "Platform/UI/Event.h"

namespace ui {

struct KeyboardShortcut {
    KeyEquivalent key;
    EventModifiers modifiers = EventModifiers::command;

    // Return: the default button of a dialog or sheet.
    static const KeyboardShortcut defaultAction;
    // Escape: the cancel button of a dialog or sheet.
    static const KeyboardShortcut cancelAction;

    bool matches(const KeyEvent& event) const;
    // "⌘⇧]" style text for menus and dumps.
    std::string description() const;
    friend constexpr bool operator==(const KeyboardShortcut&, const KeyboardShortcut&) = default;
};
inline constexpr KeyboardShortcut KeyboardShortcut::defaultAction{KeyEquivalent::return_, EventModifiers::none};
inline constexpr KeyboardShortcut KeyboardShortcut::cancelAction{KeyEquivalent::escape, EventModifiers::none};

// A key press offered to `.onKeyPress` handlers.
struct KeyPress {
    KeyEquivalent key;
    std::string characters;
    EventModifiers modifiers;
    KeyEvent::Phase phase = KeyEvent::Phase::down;
};

enum class KeyPressResult : std::uint8_t { handled, ignored };

}  // namespace ui
