#pragma once

namespace ui {

// The environment entry that lets the shortcuts of the buttons below fire: false under a view
// that shows live controls only as a picture (a thumbnail), so that a key pressed elsewhere in
// the window does not work them.
//   thumbnail.environment<ui::KeyboardShortcutsEnabledKey>(false)
struct KeyboardShortcutsEnabledKey {
    using Value = bool;
    static Value defaultValue() { return true; }
};

}  // namespace ui
