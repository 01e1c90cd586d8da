/*
 * Turns a set of test conditions into a running host. Settings that belong to the component are
 * wrapped around the view as modifiers, those that belong to the window go into the environment,
 * and host() joins both and updates once so the caller can read a finished frame.
 */
#include "DODivadTesting/KitTestHost.h"

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "Platform/UI/EnvironmentKeys.h"

namespace kit_test {

ui::View placed(ui::View view, const Conditions& conditions) {
    // The test is whether an override is present, not whether it is true: reduceMotion set to
    // false still applies the modifier, and so can differ from the system setting.
    if (conditions.reduceTransparency || conditions.reduceMotion)
        view = view.modifier(pelyxAccessibilityOverrides(
            {.reduceTransparency = conditions.reduceTransparency, .reduceMotion = conditions.reduceMotion}));
    if (conditions.theme) view = view.modifier(pelyxTheme(*conditions.theme));
    if (!conditions.isEnabled) view = view.disabled(true);
    return view;
}

ui::TestHost::Options options(const Conditions& conditions) {
    // The conditions are captured by copy because the function may run after the caller's object
    // is gone.
    return {.size = conditions.windowSize, .environment = [conditions](ui::EnvironmentValues& environment) {
                environment.set<ui::ColorSchemeKey>(conditions.colorScheme);
                environment.set<ui::ColorSchemeContrastKey>(conditions.contrast);
                environment.set<ui::ReduceTransparencyKey>(conditions.systemReducesTransparency);
                environment.set<ui::ReduceMotionKey>(conditions.systemReducesMotion);
                environment.set<ui::LayoutDirectionKey>(conditions.layoutDirection);
                environment.set<ui::DynamicTypeSizeKey>(conditions.textSize);
                environment.set<ui::HorizontalSizeClassKey>(conditions.sizeClass);
            }};
}

std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions) {
    auto shown = std::make_unique<ui::TestHost>(placed(std::move(view), conditions), options(conditions));
    shown->update();
    return shown;
}

}  // namespace kit_test
