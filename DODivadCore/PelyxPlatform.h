#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// A platform the kit's components run on. Touch platforms (iOS, iPadOS) size their controls
// for fingers; this desktop application always runs as macOS.
enum class PelyxPlatform { iOS, iPadOS, macOS };

template <>
struct PelyxRawEnumTraits<PelyxPlatform> {
    static constexpr std::array<std::string_view, 3> rawValues{"iOS", "iPadOS", "macOS"};
};
