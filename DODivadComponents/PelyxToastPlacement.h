#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Geometry.h"

// Where a toast host lays its toasts: along the top or the bottom edge of the screen,
// centred; toasts enter and leave through that edge.
enum class PelyxToastPlacement { top, bottom };

template <>
struct PelyxRawEnumTraits<PelyxToastPlacement> {
    static constexpr std::array<std::string_view, 2> rawValues{"top", "bottom"};
};

// Top centre or bottom centre.
ui::Alignment alignment(PelyxToastPlacement placement);
// The edge toasts move in from and out to.
ui::Edge edge(PelyxToastPlacement placement);
