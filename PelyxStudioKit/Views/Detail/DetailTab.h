#pragma once

// The three tabs of a component's detail screen, also named by the launch option "studioTab"
// with their raw values: "preview" (titled "Adjust"), "code" and "documentation".

#include <string>

#include "DODivadCore/PelyxRawEnum.h"

enum class DetailTab { preview, code, documentation };

template <>
struct PelyxRawEnumTraits<DetailTab> {
    static constexpr std::array<std::string_view, 3> rawValues{"preview", "code", "documentation"};
};

// "Adjust", "Code" or "Documentation" in the interface language.
std::string title(DetailTab tab);
