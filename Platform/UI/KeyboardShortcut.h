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

// The environment entry that lets the shortcuts of the buttons below fire: false under a view
// that shows live controls only as a picture (a thumbnail), so that a key pressed elsewhere in
// the window does not work them.
//   thumbnail.environment<ui::KeyboardShortcutsEnabledKey>(false)
struct KeyboardShortcutsEnabledKey {
    using Value = bool;
    static Value defaultValue() { return true; }
};

// A key press offered to `.onKeyPress` handlers.
struct KeyPress {
    KeyEquivalent key;
    std::string characters;
    EventModifiers modifiers;
    KeyEvent::Phase phase = KeyEvent::Phase::down;
};

enum class KeyPressResult : std::uint8_t { handled, ignored };

}  // namespace ui
