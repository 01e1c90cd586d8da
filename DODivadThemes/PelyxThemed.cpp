#include "DODivadThemes/PelyxThemed.h"

#include <array>

#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxThemeKey.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Environment.h"

namespace {

std::uint64_t systemColorResolutions = 0;

constexpr std::array darkLabelCandidates{PelyxColorToken::primary, PelyxColorToken::secondary,
                                         PelyxColorToken::accent,  PelyxColorToken::destructive,
                                         PelyxColorToken::success, PelyxColorToken::warning};

std::set<PelyxColorToken> systemRolesNeedingDarkLabel(const PelyxPalette& palette,
                                                      const ui::EnvironmentValues& environment) {
    std::set<PelyxColorToken> roles;
    for (const PelyxColorToken role : darkLabelCandidates) {
        if (palette[role]) continue;
        ++systemColorResolutions;
        const ui::ResolvedColor system = PelyxSystemColors::color(role).resolve(environment);
        if (ResolvedPelyxTheme::prefersNearBlackLabel(PelyxRGBA(system.red, system.green, system.blue, 1)))
            roles.insert(role);
    }
    return roles;
}

}  // namespace

ResolvedPelyxTheme PelyxThemed::resolve(const ui::EnvironmentValues& environment) {
    ResolvedPelyxTheme resolved(environment.get<PelyxThemeKey>().shared(), environment.get<ui::ColorSchemeKey>(),
                                environment.get<ui::ColorSchemeContrastKey>(), PelyxPlatform::macOS);
    resolved.setSystemRolesNeedingDarkLabel(
        systemRolesNeedingDarkLabel(resolved.theme().palette(resolved.isDark()), environment));
    return resolved;
}

ResolvedPelyxTheme PelyxThemed::resolve(const ui::Context& cx) { return resolve(cx.environment()); }

std::uint64_t PelyxThemed::systemColorResolutionCount() { return systemColorResolutions; }
