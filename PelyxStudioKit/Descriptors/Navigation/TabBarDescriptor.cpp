/*
 * Describes the tab bar component to the studio: inspector keys, ready-made variants, a live
 * preview and the Swift code that goes with it. The same InspectorValues go into preview() and
 * snippet(), so both must read a key alike for the code to match the screen. preview() builds the
 * sample tabs and hands them to tabBarPreview() under the identity from stateIdentity(), while
 * snippet() writes its text front to back in the order of the Swift arguments.
 */
#include "DODivadNavigation/PelyxTabBarMinimizeBehavior.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationSamples.h"
#include "PelyxStudioKit/Descriptors/Navigation/internal/TabBarPreview.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/AnyHashable.h"

namespace tab_bar_descriptor {
namespace {

using namespace NavigationSamples;

const NumberKey tabs{"tabs", StudioKey("Tabs"), {.lower = 2, .upper = 4, .step = 1, .default_ = 3}};
const NumberKey badge{"badge", StudioKey("Inbox badge"), {.lower = 0, .upper = 99, .step = 1, .default_ = 3}};
const ToggleKey search{"search", StudioKey("Search tab"), true};
// The option ids double as Swift case names: snippet() puts a dot before the chosen id and writes
// it as the argument, so an id that differs from its case would give code that does not build.
const ChoiceKey<PelyxTabBarMinimizeBehavior> minimize{
    "minimize",
    StudioKey("Minimize behavior"),
    {{PelyxTabBarMinimizeBehavior::automatic, "automatic", StudioKey("Automatic")},
     {PelyxTabBarMinimizeBehavior::onScrollDown, "onScrollDown", StudioKey("On scroll down")},
     {PelyxTabBarMinimizeBehavior::onScrollUp, "onScrollUp", StudioKey("On scroll up")},
     {PelyxTabBarMinimizeBehavior::never, "never", StudioKey("Never")}}};
const ToggleKey accessory{"accessory", StudioKey("Bottom accessory")};

// The tabs and the search tab decide which tabs exist, so changing them starts the sample app
// afresh on Today; the badge, minimising and accessory keep the selected tab and its pages.
std::string stateIdentity(const InspectorValues& values) {
    return SwiftLiteral::number(values[tabs]) + ".0-" + (values[search] ? "true" : "false");
}

ui::View preview(const InspectorValues& values) {
    // Going from three tabs to two changes the identity string and so makes a new view, while a
    // badge going from 3 to 4 leaves the string alone and only passes new items in.
    return tabBarPreview(sampleTabItems(values[tabs], values[badge], values[search]), values[minimize],
                         values[accessory])
        .id(ui::AnyHashable(stateIdentity(values)))
        .frame({.maxWidth = ui::infinity, .minHeight = 480, .maxHeight = ui::infinity});
}

std::string snippet(const InspectorValues& values) {
    std::vector<std::string> lines;
    for (const SampleTab& tab : firstSampleItems(sampleTabs(), values[tabs]))
        lines.push_back(tabItemSnippet(tab, values[badge]));
    if (values[search])
        lines.emplace_back(
            R"(PelyxTabItem(id: "search", title: "Search", systemImage: "magnifyingglass", isSearch: true))");
    std::string text = "PelyxTabBar(\n    tabs: [\n" + arrayLiteral(lines, 2) +
                       "\n    ],\n"
                       "    // Use a @State property in a real screen: a constant keeps the first tab selected.\n"
                       "    state: .constant(PelyxTabNavigationState<String, String>(selection: \"today\"))";
    const PelyxTabBarMinimizeBehavior behavior = values[minimize];
    // The text so far ends without a comma after the state argument, so this optional argument
    // brings its own. With onScrollDown it adds minimizeBehavior: .onScrollDown, with automatic it
    // adds nothing.
    if (behavior != PelyxTabBarMinimizeBehavior::automatic)
        text += ",\n    minimizeBehavior: ." + minimize.optionID(behavior);
    text +=
        "\n) { tab in\n"
        "    List([\"The shape of quiet rooms\", \"Concrete, light and shadow\", \"A ferry timetable in winter\"], id: "
        "\\.self) "
        "{ episode in\n"
        "        NavigationLink(episode, value: episode)\n"
        "    }\n"
        "    .navigationTitle(tab.capitalized)\n"
        "} destination: { route in\n"
        "    Text(route)\n"
        "}";
    // Has to come last: in Swift a labelled trailing closure can only follow the unlabelled one.
    // The text starts with a space because the destination closure before it ends at its brace.
    if (values[accessory]) text += " bottomAccessory: {\n    Label(\"Now playing\", systemImage: \"play.fill\")\n}";
    return text;
}

ComponentDescriptor tabBarDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-tab-bar",
        .fields = {tabs, badge, search, minimize, accessory},
        .variants =
            {
                {.id = "two-tabs", .title = StudioKey("Two tabs"), .values = {tabs(2), search(false), badge(0)}},
                {.id = "accessory", .title = StudioKey("Bottom accessory"), .values = {accessory(true)}},
                {.id = "minimize",
                 .title = StudioKey("Minimizes on scroll"),
                 .values = {minimize(PelyxTabBarMinimizeBehavior::onScrollDown), tabs(4)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = preview,
        .snippet = snippet,
    });
}

}  // namespace
}  // namespace tab_bar_descriptor

ComponentDescriptor NavigationDescriptors::tabBar() { return tab_bar_descriptor::tabBarDescriptor(); }
