#pragma once

// The environment values every control reads and the containers set: where a control stands
// (its container tells it), whether labels show, whether scrolling content draws its own
// background. The keys of the controls' styles are the controls' own (Controls/internal/StyleKeys.h).

#include <cstdint>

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

// `.scrollContentBackground(.hidden)`: text editors and lists draw no background of their own.
struct ScrollContentBackgroundKey {
    using Value = Visibility;
    static Value defaultValue() { return Visibility::automatic; }
};

}  // namespace ui::controls
