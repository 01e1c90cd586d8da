#include "FormsTestSupport.h"

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/TextEngine.h"

namespace forms_test {

ui::View placed(ui::View view, const Conditions& conditions) {
    if (conditions.reduceTransparency || conditions.reduceMotion)
        view = view.modifier(pelyxAccessibilityOverrides(conditions.reduceTransparency, conditions.reduceMotion));
    return view.disabled(!conditions.isEnabled);
}

std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions) {
    auto shown = std::make_unique<ui::TestHost>(
        placed(std::move(view), conditions),
        ui::TestHost::Options{.size = conditions.windowSize,
                              .environment = [conditions](ui::EnvironmentValues& environment) {
                                  environment.set<ui::ColorSchemeKey>(conditions.colorScheme);
                                  environment.set<ui::LayoutDirectionKey>(conditions.layoutDirection);
                                  environment.set<ui::DynamicTypeSizeKey>(conditions.textSize);
                              }});
    shown->update();
    return shown;
}

bool drawsText(ui::TestHost& host, const std::string& text) {
    for (const auto* draw : host.displayList().all<ui::display::DrawText>()) {
        if (!draw->layout->request.runs.empty() && draw->layout->request.runs[0].text == text) return true;
    }
    return false;
}

}  // namespace forms_test
