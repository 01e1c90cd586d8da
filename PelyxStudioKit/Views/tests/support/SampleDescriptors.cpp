/*
 * Builds four component descriptors whose previews and snippets turn inspector values into plain
 * text, and gathers them into one catalogue. The keys in the unnamed namespace tie each descriptor
 * together: the same key object stands in the field list, presets a variant's value when called,
 * and looks the value up inside the lambdas. Preview text passes through `shown`, which puts it
 * under one accessibility identifier, so a test finds it the same way whichever component is
 * drawn.
 */
#include "SampleDescriptors.h"

#include <cstdio>

#include "DODivadCore/PelyxAccessibility.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "Platform/UI/UI.h"

namespace SampleDescriptors {
namespace {

// "%g" drops trailing zeros and keeps at most six significant digits, so a spacing of 8.0 is
// written "8" and an opacity of 0.05 stays "0.05".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

ui::View shown(std::string text) { return ui::Text(std::move(text)).accessibilityIdentifier("sample-preview"); }

// Shows the conditions it is drawn under: colour scheme, layout direction and the kit's
// effective Reduce Transparency.
struct ConditionsProbe : ui::Component<ConditionsProbe> {
    std::string name;
    ui::View body(ui::Context& cx) const {
        const auto& environment = cx.environment();
        std::string text = name;
        // The order of the words is fixed, as tests compare the whole text. A scheme other than
        // dark reads as "light".
        text += environment.get<ui::ColorSchemeKey>() == ui::ColorScheme::dark ? " dark" : " light";
        text += environment.get<ui::LayoutDirectionKey>() == ui::LayoutDirection::rightToLeft ? " rtl" : " ltr";
        text += PelyxAccessibility::resolve(cx).reduceTransparency ? " opaque" : " glass";
        return shown(text);
    }
};

const ChoiceKey<std::string> variant{
    "variant", "Variant", {{"regular", "regular", "Regular"}, {"prominent", "prominent", "Prominent"}}};
const SizeKey size{"size", "Size"};
const ToggleKey loading{"loading", "Loading"};
const NumberKey spacing{"spacing", "Spacing", {.lower = 0, .upper = 40, .step = 4, .default_ = 8}};
const NumberKey opacity{"opacity", "Opacity", {.lower = 0, .upper = 1, .step = 0.05, .default_ = 1}};
const ChoiceKey<std::string> style{"style", "Style", {{"plain", "plain", "Plain"}, {"system", "system", "System"}}};
const ToggleKey floating{"floating", "Floating"};

}  // namespace

ComponentDescriptor button() {
    return ComponentDescriptor({
        .id = "pelyx-button",
        .fields = {variant, size, loading, spacing, opacity},
        .variants = {{.id = "prominent", .title = "Prominent", .values = {variant("prominent")}},
                     {.id = "large", .title = "Large", .values = {size(PelyxControlSize::large)}}},
        .isComposable = true,
        .prefersStage = true,
        .preview =
            [](const InspectorValues& values) {
                // " loading" is appended only while the switch is on, and opacity does not appear.
                // With variant regular, spacing 12 and loading on, the text is "button regular",
                // the size's raw value, then "12 loading".
                return shown("button " + values[variant] + " " + std::string(rawValue(values[size])) + " " +
                             number(values[spacing]) + (values[loading] ? " loading" : ""));
            },
        .snippet =
            [](const InspectorValues& values) {
                // Loading and opacity are left out, so changing only those leaves the snippet as
                // it was.
                return "PelyxButton(\"Save\", variant: ." + values[variant] + ", size: ." +
                       std::string(rawValue(values[size])) + ", spacing: " + number(values[spacing]) + ")";
            },
    });
}

// Isolation is worked out from the current values here, whereas the tab bar sets a fixed flag.
ComponentDescriptor searchField() {
    return ComponentDescriptor({
        .id = "pelyx-search-field",
        .fields = {style},
        .isComposable = true,
        .isolatesNavigationWhen = [](const InspectorValues& values) { return values[style] == "system"; },
        .preview = [](const InspectorValues& values) { return shown("search " + values[style]); },
        .snippet = [](const InspectorValues& values) { return "PelyxSearchField(style: ." + values[style] + ")"; },
    });
}

// The preview is a component, not ready-made text, because the drawing conditions are known only
// once its body runs with a context. It ignores the values, so switching `floating` does not
// change its text.
ComponentDescriptor tabBar() {
    return ComponentDescriptor({
        .id = "pelyx-tab-bar",
        .fields = {floating},
        .variants = {{.id = "floating", .title = "Floating", .values = {floating(true)}}},
        .isolatesNavigation = true,
        .preview = [](const InspectorValues&) { return ui::View(ConditionsProbe{.name = "tab bar"}); },
        .snippet = [](const InspectorValues&) { return std::string("PelyxTabBar()"); },
    });
}

ComponentDescriptor badge() {
    return ComponentDescriptor({
        .id = "pelyx-badge",
        .isComposable = true,
        .preview = [](const InspectorValues&) { return shown("badge"); },
        .snippet = [](const InspectorValues&) { return std::string("PelyxBadge(\"New\")"); },
    });
}

// Each call builds new descriptors, listed in this order, with the tab bar first.
ComponentCatalog catalog() { return ComponentCatalog({tabBar(), button(), searchField(), badge()}); }

}  // namespace SampleDescriptors
