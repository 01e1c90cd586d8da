#pragma once

// The environment values of the controls: where a control stands (its container tells it)
// and the styles set with the controls' modifiers.

#include <cstdint>

#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace ui::controls {

// Controls draw as rows in menus, as borderless icons in toolbars, and with the label leading
// and the control trailing in grouped forms.
enum class ControlPlacement : std::uint8_t { content, menu, toolbar, form };

struct ControlPlacementKey {
    using Value = ControlPlacement;
    static Value defaultValue() { return ControlPlacement::content; }
};

// `.labelsHidden()`: controls show no visible label (it is still spoken).
struct LabelsHiddenKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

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

struct MenuIndicatorKey {
    using Value = Visibility;
    static Value defaultValue() { return Visibility::automatic; }
};

struct TextFieldStyleKey {
    using Value = TextFieldStyle;
    static Value defaultValue() { return TextFieldStyle::automatic; }
};

// `.scrollContentBackground(.hidden)`: text editors and lists draw no background of their own.
struct ScrollContentBackgroundKey {
    using Value = Visibility;
    static Value defaultValue() { return Visibility::automatic; }
};

}  // namespace ui::controls
