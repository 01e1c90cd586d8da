#pragma once

// The surfaces a component preview can be drawn on. `automatic` lets the component decide:
// the stage for components that prefer it, else the themed background. How each is drawn
// belongs to the preview canvas.

#include "DODivadCore/PelyxRawEnum.h"

enum class PreviewBackdrop { automatic, stage, themed, white, black, scene, checkerboard };

template <>
struct PelyxRawEnumTraits<PreviewBackdrop> {
    static constexpr std::array<std::string_view, 7> rawValues{"automatic", "stage", "themed",      "white",
                                                               "black",     "scene", "checkerboard"};
};
