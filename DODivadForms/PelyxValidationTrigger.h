#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// When a field shows the message of a failing rule: at once while typing (`always`), once
// the user has finished editing it, by leaving it or pressing Return (`afterEditing`), or
// never (`never`; only an explicit error message shows).
enum class PelyxValidationTrigger { always, afterEditing, never };

template <>
struct PelyxRawEnumTraits<PelyxValidationTrigger> {
    static constexpr std::array<std::string_view, 3> rawValues{"always", "afterEditing", "never"};
};
