#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// What a map's location button shows of the host's location service: nothing yet (idle),
// looking for a fix (locating), following the user (following), refused (denied), or no
// service (unavailable). Raw values are the case names.
enum class PelyxLocationState { idle, locating, following, denied, unavailable };

template <>
struct PelyxRawEnumTraits<PelyxLocationState> {
    static constexpr std::array<std::string_view, 5> rawValues{"idle", "locating", "following", "denied",
                                                               "unavailable"};
};
