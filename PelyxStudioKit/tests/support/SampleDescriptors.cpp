/*
 * Builds four component descriptors and a catalogue of them whose previews are plain text, so one
 * string tells a test what reached the preview. Each descriptor pairs its fields and variants with
 * two functions, one drawing the preview and one giving the source snippet. The button and search
 * field spell out inspector values, the tab bar spells out its drawing environment, and the badge
 * is constant.
 */
#include "SampleDescriptors.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "Platform/UI/UI.h"

#include <cstdio>

namespace SampleDescriptors {
namespace {

// %g drops trailing zeros, so 8 gives "8" and 0.05 gives "0.05".
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Every preview passes through here, so one identifier finds the text whichever component is
// shown.
ui::View shown(std::string text) { return ui::Text(std::move(text)).accessibilityIdentifier("sample-preview"); }

// Shows the conditions it is drawn under: colour scheme, layout direction and the kit's
// effective Reduce Transparency.
struct ConditionsProbe : ui::Component<ConditionsProbe> {
    std::string name;
    // The conditions are read while drawing, not when the descriptor is built. A dark,
    // right-to-left setting with transparency allowed gives "tab bar dark rtl glass".
    ui::View body(ui::Context& cx) const
    {
        const auto& environment = cx.environment();
        std::string text = name;
        text += environment.get<ui::ColorSchemeKey>() == ui::ColorScheme::dark ? " dark" : " light";
        text += environment.get<ui::LayoutDirectionKey>() == ui::LayoutDirection::rightToLeft ? " rtl" : " ltr";
        text += PelyxAccessibility::resolve(cx).reduceTransparency ? " opaque" : " glass";
        return shown(text);
    }
};

} // namespace

ComponentDescriptor button()
{
    return ComponentDescriptor(
        "pelyx-button",
        {InspectorField::choice("variant", "Variant", {{"regular", "Regular"}, {"prominent", "Prominent"}}),
         InspectorField::size("size", "Size", PelyxControlSize::regular),
         InspectorField::toggle("loading", "Loading", false),
         InspectorField::number("spacing", "Spacing", 0, 40, 4, 8),
         InspectorField::number("opacity", "Opacity", 0, 1, 0.05, 1)},
        {ComponentVariant{"prominent", "Prominent", {{"variant", InspectorValue::choice("prominent")}}},
         ComponentVariant{"large", "Large", {{"size", InspectorValue::size(PelyxControlSize::large)}}}},
        true, true, std::nullopt,
        [](const InspectorValues& values) {
            // The loading word is added only when the toggle is on, so with it off the text ends
            // at the spacing number.
            return shown("button " + values.choice("variant") + " " + std::string(rawValue(values.size("size"))) + " " +
                         number(values.number("spacing")) + (values.bool_("loading") ? " loading" : ""));
        },
        [](const InspectorValues& values) {
            return "PelyxButton(\"Save\", variant: ." + values.choice("variant") + ", size: ." +
                   std::string(rawValue(values.size("size"))) + ", spacing: " + number(values.number("spacing")) + ")";
        });
}

ComponentDescriptor searchField()
{
    return ComponentDescriptor("pelyx-search-field",
                               {InspectorField::choice("style", "Style", {{"plain", "Plain"}, {"system", "System"}})}, {},
                               true, std::nullopt, std::nullopt,
                               [](const InspectorValues& values) { return shown("search " + values.choice("style")); },
                               [](const InspectorValues& values) { return "PelyxSearchField(style: ." + values.choice("style") + ")"; })
        .isolatingNavigation([](const InspectorValues& values) { return values.choice("style") == "system"; });
}

ComponentDescriptor tabBar()
{
    // The preview ignores the inspector values, so switching floating leaves its text unchanged
    // and only the environment alters it.
    return ComponentDescriptor("pelyx-tab-bar", {InspectorField::toggle("floating", "Floating", false)},
                               {ComponentVariant{"floating", "Floating", {{"floating", InspectorValue::bool_(true)}}}}, false,
                               std::nullopt, true, [](const InspectorValues&) { return ui::View(ConditionsProbe{.name = "tab bar"}); },
                               [](const InspectorValues&) { return std::string("PelyxTabBar()"); });
}

ComponentDescriptor badge()
{
    // With no fields and no variants, this is the sample for a component that has nothing to
    // inspect.
    return ComponentDescriptor("pelyx-badge", {}, {}, true, std::nullopt, std::nullopt,
                               [](const InspectorValues&) { return shown("badge"); },
                               [](const InspectorValues&) { return std::string("PelyxBadge(\"New\")"); });
}

// The order here differs from the order of the functions above, beginning with the tab bar.
ComponentCatalog catalog() { return ComponentCatalog({tabBar(), button(), searchField(), badge()}); }

} // namespace SampleDescriptors
