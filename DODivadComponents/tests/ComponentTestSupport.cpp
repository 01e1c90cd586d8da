#include "ComponentTestSupport.h"

#include "DODivadThemes/PelyxThemeModifier.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"

namespace component_test {

ui::View placed(ui::View view, const Conditions& conditions)
{
    if (conditions.reduceTransparency || conditions.reduceMotion)
        view = view.modifier(pelyxAccessibilityOverrides(conditions.reduceTransparency, conditions.reduceMotion));
    if (conditions.theme)
        view = view.modifier(pelyxTheme(*conditions.theme));
    return view;
}

std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions)
{
    auto shown = std::make_unique<ui::TestHost>(
        placed(std::move(view), conditions),
        ui::TestHost::Options{.size = conditions.windowSize, .environment = [conditions](ui::EnvironmentValues& environment) {
                                  environment.set<ui::ColorSchemeKey>(conditions.colorScheme);
                                  environment.set<ui::ColorSchemeContrastKey>(conditions.contrast);
                                  environment.set<ui::ReduceTransparencyKey>(conditions.systemReducesTransparency);
                                  environment.set<ui::ReduceMotionKey>(conditions.systemReducesMotion);
                                  environment.set<ui::LayoutDirectionKey>(conditions.layoutDirection);
                                  environment.set<ui::DynamicTypeSizeKey>(conditions.textSize);
                              }});
    shown->update();
    return shown;
}

PelyxTheme themeWithDensity(PelyxDensity density)
{
    PelyxTheme theme = PelyxTheme::system();
    theme.density = density;
    return theme;
}

PelyxTheme paletteTheme()
{
    PelyxTheme theme = PelyxTheme::ocean();
    for (PelyxPalette* palette : {&theme.light, &theme.dark}) {
        const PelyxPalette filled = *palette;
        for (PelyxColorToken role : allCases<PelyxColorToken>) {
            if (!filled[role])
                palette->set(role, PelyxRGBA::fromRgb(0x808080));
        }
    }
    return theme;
}

ui::ResolvedColor roleColor(const PelyxTheme& theme, PelyxColorToken role, ui::ColorScheme scheme,
                            ui::ColorSchemeContrast contrast)
{
    const ResolvedPelyxTheme resolved(theme, scheme, contrast, PelyxPlatform::macOS);
    return resolved.color(role).resolve(scheme, contrast);
}

} // namespace component_test
