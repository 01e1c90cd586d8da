#pragma once

// Where a control stands, as its container tells it through the environment: controls draw
// as rows in menus, as borderless icons in toolbars and with the label leading and the
// control trailing in grouped forms.

#include <cstdint>

namespace ui::controls {

enum class ControlPlacement : std::uint8_t { content, menu, toolbar, form };

struct ControlPlacementKey {
    using Value = ControlPlacement;
    static Value defaultValue() { return ControlPlacement::content; }
};

// Whether a control shows its visible label (`.labelsHidden()` clears it; the label is still
// spoken).
struct LabelsHiddenKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

}  // namespace ui::controls
