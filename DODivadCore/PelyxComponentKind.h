#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// How a kit component is built: a wrapper around a system control, a component that draws
// its own glass, a content view, or a primitive (no component is one today).
enum class PelyxComponentKind { nativeWrapper, customGlass, contentComponent, primitive };

template <>
struct PelyxRawEnumTraits<PelyxComponentKind> {
    static constexpr std::array<std::string_view, 4> rawValues{"native-wrapper", "custom-glass", "content-component",
                                                               "primitive"};
};
