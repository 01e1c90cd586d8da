#pragma once

#include <optional>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"
#include "DODivadTokens/PelyxColorToken.h"

// The tone of a status or category patch (badges, banners, tiles, table cells): its colour
// role and the symbol that says the same thing without colour.
//
//   neutral    no role        "circle.fill"
//   accent     accent         "info.circle.fill"
//   success    success        "checkmark.circle.fill"
//   warning    warning        "exclamationmark.triangle.fill"
//   critical   destructive    "xmark.octagon.fill"
enum class PelyxBadgeTone { neutral, accent, success, warning, critical };

template <>
struct PelyxRawEnumTraits<PelyxBadgeTone> {
    static constexpr std::array<std::string_view, 5> rawValues{"neutral", "accent", "success", "warning", "critical"};
};

// The colour role of a tone; the neutral tone has none.
std::optional<PelyxColorToken> role(PelyxBadgeTone tone);
// The system symbol name of a tone.
std::string_view systemImage(PelyxBadgeTone tone);
