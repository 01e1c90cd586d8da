/*
 * Builds the resolved theme for a place in the view tree from the theme, colour scheme and
 * contrast found in its environment. It then works out which roles missing from the active palette
 * need a near-black label on their system colour, and stores that set in the result. The label
 * answers are kept in a map for the life of the program, while the resolved theme is built anew on
 * each call.
 */
#include "DODivadThemes/PelyxThemed.h"

#include <array>
#include <map>
#include <set>
#include <tuple>

#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxThemeKey.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Environment.h"

namespace {

// Grows by one for each candidate role the active palette lacks, also when the answer comes from
// the map. Neither the counter nor the map has a lock, so calls to resolve() must stay on one
// thread.
std::uint64_t systemColorResolutions = 0;

constexpr std::array darkLabelCandidates{PelyxColorToken::primary, PelyxColorToken::secondary,
                                         PelyxColorToken::accent,  PelyxColorToken::destructive,
                                         PelyxColorToken::success, PelyxColorToken::warning};

// Whether the system colour of `role` takes a near-black label. A system colour depends on the
// colour scheme and contrast alone, so each answer is worked out once: every themed body asks.
bool systemColorPrefersDarkLabel(PelyxColorToken role, const ui::EnvironmentValues& environment) {
    const auto& platform = environment.platform();
    static std::map<std::tuple<PelyxColorToken, ui::ColorScheme, ui::ColorSchemeContrast>, bool> answers;
    // The key must hold everything the answer depends on; leaving out the contrast, for example,
    // would reuse a standard-contrast answer under increased contrast.
    const auto key = std::tuple(role, platform.colorScheme, platform.colorSchemeContrast);
    if (const auto found = answers.find(key); found != answers.end()) return found->second;
    const ui::ResolvedColor system =
        PelyxSystemColors::color(role).resolve(platform.colorScheme, platform.colorSchemeContrast);
    return answers[key] =
               ResolvedPelyxTheme::prefersNearBlackLabel(PelyxRGBA(system.red, system.green, system.blue, 1));
}

std::set<PelyxColorToken> systemRolesNeedingDarkLabel(const PelyxPalette& palette,
                                                      const ui::EnvironmentValues& environment) {
    std::set<PelyxColorToken> roles;
    for (const PelyxColorToken role : darkLabelCandidates) {
        // A role the palette defines is judged from its own colour in labelColor(), so it needs no
        // entry here.
        if (palette[role]) continue;
        ++systemColorResolutions;
        if (systemColorPrefersDarkLabel(role, environment)) roles.insert(role);
    }
    return roles;
}

}  // namespace

ResolvedPelyxTheme PelyxThemed::resolve(const ui::EnvironmentValues& environment) {
    ResolvedPelyxTheme resolved(environment.get<PelyxThemeKey>().shared(), environment.get<ui::ColorSchemeKey>(),
                                environment.get<ui::ColorSchemeContrastKey>(), PelyxPlatform::macOS);
    // This has to follow construction, because only the resolved theme knows whether the light or
    // dark palette is active.
    resolved.setSystemRolesNeedingDarkLabel(
        systemRolesNeedingDarkLabel(resolved.theme().palette(resolved.isDark()), environment));
    return resolved;
}

ResolvedPelyxTheme PelyxThemed::resolve(const ui::Context& cx) { return resolve(cx.environment()); }

std::uint64_t PelyxThemed::systemColorResolutionCount() { return systemColorResolutions; }
