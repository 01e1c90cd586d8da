/*
 * Builds the hosts and sample themes that component tests start from, and reads results back out
 * of a display list. A view first passes through placed, which adds the kit's modifiers, and host
 * then supplies the system side of the conditions through the environment. The host is updated
 * once before it is returned, so callers can inspect it straight away. The theme helpers give
 * predictable colours, and drawnText replays the drawing operations to find a text.
 */
#include "ComponentTestSupport.h"

#include "DODivadThemes/PelyxThemeModifier.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"

namespace component_test {

ui::View placed(ui::View view, const Conditions& conditions) {
    // This asks whether an override is present, not whether it is true. An explicit false must
    // still be applied, since it can overrule a system setting that is on.
    if (conditions.reduceTransparency || conditions.reduceMotion)
        view = view.modifier(pelyxAccessibilityOverrides(conditions.reduceTransparency, conditions.reduceMotion));
    if (conditions.theme) view = view.modifier(pelyxTheme(*conditions.theme));
    return view;
}

std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions) {
    auto shown = std::make_unique<ui::TestHost>(
        placed(std::move(view), conditions),
        ui::TestHost::Options{.size = conditions.windowSize,
                              .environment = [conditions](ui::EnvironmentValues& environment) {
                                  // The conditions are captured by value because the host keeps
                                  // this function, while the caller's object may be a temporary,
                                  // as with the default argument.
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

PelyxTheme themeWithDensity(PelyxDensity density) {
    PelyxTheme theme = PelyxTheme::system();
    theme.density = density;
    return theme;
}

PelyxTheme paletteTheme() {
    PelyxTheme theme = PelyxTheme::ocean();
    for (PelyxPalette* palette : {&theme.light, &theme.dark}) {
        // The copy keeps the original set of defined roles to test against while the palette
        // itself is being written.
        const PelyxPalette filled = *palette;
        for (PelyxColorToken role : allCases<PelyxColorToken>) {
            // Roles the ocean palette already defines keep their colour; only the gaps become mid
            // grey.
            if (!filled[role]) palette->set(role, PelyxRGBA::fromRgb(0x808080));
        }
    }
    return theme;
}

ui::ResolvedColor roleColor(const PelyxTheme& theme, PelyxColorToken role, ui::ColorScheme scheme,
                            ui::ColorSchemeContrast contrast) {
    // The platform is fixed, so the expected colour is the same wherever the tests run.
    const ResolvedPelyxTheme resolved(theme, scheme, contrast, PelyxPlatform::macOS);
    return resolved.color(role).resolve(scheme, contrast);
}

std::optional<DrawnText> drawnText(const ui::DisplayList& list, const std::string& text) {
    struct Level {
        ui::AffineTransform transform;
        double opacity = 1;
    };
    // The stack mirrors the nesting of the drawing operations. Its first level, with no transform
    // and full opacity, stands for the window itself.
    std::vector<Level> levels{Level{}};
    for (const auto& operation : list.operations) {
        const Level current = levels.back();
        if (const auto* push = std::get_if<ui::display::PushTransform>(&operation)) {
            // The new transform applies first and the surrounding ones after it, which takes a
            // point from the innermost space out to the window.
            levels.push_back({push->transform.concatenating(current.transform), current.opacity});
        } else if (const auto* layer = std::get_if<ui::display::PushLayer>(&operation)) {
            // Opacities multiply: a layer of 0.5 inside another of 0.5 gives 0.25.
            levels.push_back({current.transform, current.opacity * layer->opacity});
        } else if (std::holds_alternative<ui::display::PushClip>(operation)) {
            // A clip changes neither value but still needs a level, because its Pop would
            // otherwise remove that of an enclosing transform or layer.
            levels.push_back(current);
        } else if (std::holds_alternative<ui::display::Pop>(operation)) {
            // The window's level is never removed, so levels.back() stays valid even after a
            // surplus Pop.
            if (levels.size() > 1) levels.pop_back();
        } else if (const auto* draw = std::get_if<ui::display::DrawText>(&operation)) {
            std::string drawn;
            // A text may be split into several runs, so they are joined before the whole is
            // compared. The first exact match in drawing order wins.
            for (const auto& run : draw->layout->request.runs) drawn += run.text;
            if (drawn == text) return DrawnText{current.transform.apply(draw->origin), current.opacity};
        }
    }
    return std::nullopt;
}

}  // namespace component_test
