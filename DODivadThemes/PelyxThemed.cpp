#include "DODivadThemes/PelyxThemed.h"

#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxThemeKey.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Environment.h"

#include <array>

namespace {

std::uint64_t systemColorResolutions = 0;

constexpr std::array darkLabelCandidates{PelyxColorToken::primary,     PelyxColorToken::secondary,
                                         PelyxColorToken::accent,      PelyxColorToken::destructive,
                                         PelyxColorToken::success,     PelyxColorToken::warning};

// Whether a near-black label (#0B0B0F, luminance taken as 0.0537 with the 0.05 flare) reads
// better than white on a colour of this WCAG relative luminance; a tie keeps white.
bool prefersNearBlackLabel(double luminance)
{
    const double whiteContrast = 1.05 / (luminance + 0.05);
    const double nearBlackContrast = (luminance + 0.05) / 0.0537;
    return nearBlackContrast > whiteContrast;
}

std::set<PelyxColorToken> systemRolesNeedingDarkLabel(const PelyxPalette& palette,
                                                      const ui::EnvironmentValues& environment)
{
    std::set<PelyxColorToken> roles;
    for (const PelyxColorToken role : darkLabelCandidates) {
        if (palette[role])
            continue;
        ++systemColorResolutions;
        const ui::ResolvedColor system = PelyxSystemColors::color(role).resolve(environment);
        const double luminance =
            0.2126 * system.linearRed() + 0.7152 * system.linearGreen() + 0.0722 * system.linearBlue();
        if (prefersNearBlackLabel(luminance))
            roles.insert(role);
    }
    return roles;
}

} // namespace

ResolvedPelyxTheme PelyxThemed::resolve(const ui::EnvironmentValues& environment)
{
    ResolvedPelyxTheme resolved(environment.get<PelyxThemeKey>().shared(), environment.get<ui::ColorSchemeKey>(),
                                environment.get<ui::ColorSchemeContrastKey>(), PelyxPlatform::macOS);
    resolved.setSystemRolesNeedingDarkLabel(
        systemRolesNeedingDarkLabel(resolved.theme().palette(resolved.isDark()), environment));
    return resolved;
}

ResolvedPelyxTheme PelyxThemed::resolve(const ui::Context& cx)
{
    return resolve(cx.environment());
}

std::uint64_t PelyxThemed::systemColorResolutionCount()
{
    return systemColorResolutions;
}
