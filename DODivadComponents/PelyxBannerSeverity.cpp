/*
 * Answers questions about a severity from one constant table, so that its symbol, colour role and
 * text key stay together in a row.
 */
#include "DODivadComponents/PelyxBannerSeverity.h"

namespace {

struct SeverityLook {
    std::string_view systemImage;
    PelyxColorToken role;
    PelyxL10n::Key labelKey;
};

// In declaration order of PelyxBannerSeverity.
constexpr std::array<SeverityLook, 4> looks{{
    {"info.circle.fill", PelyxColorToken::accent, PelyxL10n::Key::info},
    {"checkmark.circle.fill", PelyxColorToken::success, PelyxL10n::Key::success},
    {"exclamationmark.triangle.fill", PelyxColorToken::warning, PelyxL10n::Key::warning},
    {"xmark.octagon.fill", PelyxColorToken::destructive, PelyxL10n::Key::error},
}};

// The enumerator's value is the row index, without a bounds check: warning is 2 and picks the
// third row. Reordering or adding severities means changing the table to match.
const SeverityLook& lookOf(PelyxBannerSeverity severity) { return looks[static_cast<std::size_t>(severity)]; }

}  // namespace

std::string_view systemImage(PelyxBannerSeverity severity) { return lookOf(severity).systemImage; }

PelyxColorToken role(PelyxBannerSeverity severity) { return lookOf(severity).role; }

PelyxL10n::Key labelKey(PelyxBannerSeverity severity) { return lookOf(severity).labelKey; }

// Looked up on each call and not stored, unlike the constant key it starts from.
std::string label(PelyxBannerSeverity severity) { return PelyxL10n::string(labelKey(severity)); }
