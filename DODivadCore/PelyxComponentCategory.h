#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// The catalogue section of a kit component. Declaration order is the catalogue's section order.
enum class PelyxComponentCategory {
    navigation,
    buttons,
    forms,
    selection,
    containers,
    feedback,
    data,
    media,
    maps,
    ai
};

template <>
struct PelyxRawEnumTraits<PelyxComponentCategory> {
    static constexpr std::array<std::string_view, 10> rawValues{
        "navigation", "buttons", "forms", "selection", "containers", "feedback", "data", "media", "maps", "ai"};
};
