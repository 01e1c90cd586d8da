#pragma once

#include <array>
#include <string>
#include <string_view>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadCore/PelyxRawEnum.h"
#include "DODivadTokens/PelyxColorToken.h"

// How serious a banner's message is; it chooses the banner's colour role, symbol and
// severity word.
enum class PelyxBannerSeverity { information, success, warning, error };

template <>
struct PelyxRawEnumTraits<PelyxBannerSeverity> {
    static constexpr std::array<std::string_view, 4> rawValues{"information", "success", "warning", "error"};
};

// "info.circle.fill", "checkmark.circle.fill", "exclamationmark.triangle.fill",
// "xmark.octagon.fill".
std::string_view systemImage(PelyxBannerSeverity severity);
// accent, success, warning, destructive.
PelyxColorToken role(PelyxBannerSeverity severity);
// The kit's status texts: info, success, warning, error.
PelyxL10n::Key labelKey(PelyxBannerSeverity severity);
// The severity word in the user's language.
std::string label(PelyxBannerSeverity severity);
