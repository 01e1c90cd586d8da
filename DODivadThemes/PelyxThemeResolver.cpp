/*
 * Converts colours component by component in both directions; going back to the kit's type needs
 * an environment, because a platform colour may resolve differently in each.
 */
#include "DODivadThemes/PelyxThemeResolver.h"

#include "Platform/UI/Environment.h"

ui::Color PelyxThemeResolver::color(const PelyxRGBA& rgba) {
    return ui::Color(rgba.red(), rgba.green(), rgba.blue(), rgba.alpha());
}

PelyxRGBA PelyxThemeResolver::rgba(const ui::Color& color, const ui::EnvironmentValues& environment) {
    const ui::ResolvedColor resolved = color.resolve(environment);
    return PelyxRGBA(resolved.red, resolved.green, resolved.blue, resolved.opacity);
}
