/*
 * Gives each control style its own environment key, whose default is automatic when no modifier
 * has set a value. Readers look a value up by key type, as the text input does with
 * TextFieldStyleKey.
 */
#pragma once

// The environment keys behind the controls' style modifiers (`.toggleStyle(...)`,
// `.pickerStyle(...)`, `.menuStyle(...)`, `.menuIndicator(...)`, `.textFieldStyle(...)`).

#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/ViewTypes.h"

namespace ui::controls {

struct ToggleStyleKey {
    using Value = ToggleStyle;
    static Value defaultValue() { return ToggleStyle::automatic; }
};

struct PickerStyleKey {
    using Value = PickerStyle;
    static Value defaultValue() { return PickerStyle::automatic; }
};

struct MenuStyleKey {
    using Value = MenuStyle;
    static Value defaultValue() { return MenuStyle::automatic; }
};

// Visibility also serves other settings, so the key type tells this one apart.
struct MenuIndicatorKey {
    using Value = Visibility;
    static Value defaultValue() { return Visibility::automatic; }
};

struct TextFieldStyleKey {
    using Value = TextFieldStyle;
    static Value defaultValue() { return TextFieldStyle::automatic; }
};

}  // namespace ui::controls
