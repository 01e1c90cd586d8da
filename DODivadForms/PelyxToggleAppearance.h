#pragma once

#include "DODivadCore/PelyxPlatform.h"
#include "DODivadCore/PelyxRawEnum.h"

// The look of a PelyxToggle: the platform's default (a checkbox in windows), a switch, or a
// checkbox. Touch platforms have no checkbox and draw a switch instead (`resolved`).
enum class PelyxToggleAppearance { automatic, switch_, checkbox };

template <>
struct PelyxRawEnumTraits<PelyxToggleAppearance> {
    static constexpr std::array<std::string_view, 3> rawValues{"automatic", "switch", "checkbox"};
};

PelyxToggleAppearance resolved(PelyxToggleAppearance appearance, PelyxPlatform platform);
