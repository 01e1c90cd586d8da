#include "FormsTestSupport.h"

#include "DODivadCore/PelyxAccessibilityOverrides.h"

namespace forms_test {

ui::View placed(ui::View view, const Conditions& conditions)
{
    if (conditions.reduceTransparency || conditions.reduceMotion)
        view = view.modifier(pelyxAccessibilityOverrides(conditions.reduceTransparency, conditions.reduceMotion));
    return view.disabled(!conditions.isEnabled);
}

std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions)
{
    auto shown = std::make_unique<ui::TestHost>(
        placed(std::move(view), conditions),
        ui::TestHost::Options{.size = conditions.windowSize, .environment = [conditions](ui::EnvironmentValues& environment) {
                                  environment.set<ui::ColorSchemeKey>(conditions.colorScheme);
                                  environment.set<ui::LayoutDirectionKey>(conditions.layoutDirection);
                                  environment.set<ui::DynamicTypeSizeKey>(conditions.textSize);
                              }});
    shown->update();
    return shown;
}

} // namespace forms_test
