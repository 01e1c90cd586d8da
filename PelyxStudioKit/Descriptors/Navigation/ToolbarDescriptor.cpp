/*
 * Describes the toolbar component to the studio, with one toolbar group as the thing being
 * configured. page() builds that group as a live view and snippet() writes the same group as Swift
 * source; both take the actions from sampleToolbarActions() with the same count, which keeps the
 * preview and the code in step. preview() only adds the navigation stack and the frame around
 * page().
 */
#include <cmath>

#include "DODivadNavigation/PelyxToolbar.h"
#include "DODivadNavigation/PelyxToolbarGroup.h"
#include "DODivadNavigation/PelyxToolbarPlacement.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationSamples.h"
#include "PelyxStudioKit/Descriptors/Navigation/internal/DocumentPage.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Toolbar.h"

namespace toolbar_descriptor {
namespace {

using namespace NavigationSamples;

const ChoiceKey<PelyxToolbarPlacement> placement{
    "placement",
    StudioKey("Placement"),
    {{PelyxToolbarPlacement::automatic, "automatic", StudioKey("Automatic")},
     {PelyxToolbarPlacement::leading, "leading", StudioKey("Leading")},
     {PelyxToolbarPlacement::trailing, "trailing", StudioKey("Trailing")},
     {PelyxToolbarPlacement::primary, "primary", StudioKey("Primary")},
     {PelyxToolbarPlacement::secondary, "secondary", StudioKey("Secondary")},
     {PelyxToolbarPlacement::bottom, "bottom", StudioKey("Bottom bar")}},
    PelyxToolbarPlacement::trailing};
const NumberKey actions{"actions", StudioKey("Actions"), {.lower = 1, .upper = 5, .step = 1, .default_ = 4}};
const ToggleKey limited{"limited", StudioKey("Fixed capacity")};
// Has an effect only while the fixed capacity toggle is on: page() and snippet() both check that
// toggle before they read this number.
const NumberKey capacity{"capacity", StudioKey("Capacity"), {.lower = 1, .upper = 5, .step = 1, .default_ = 2}};

ui::View page(const InspectorValues& values) {
    // Stays empty while the toggle is off, so the group is told of no capacity at all, which is
    // different from a capacity of zero. When it is on, the inspector's number is cut to a whole
    // one, so 2 stays 2 and a fraction such as 2.9 would also give 2.
    std::optional<int> fixedCapacity;
    if (values[limited]) fixedCapacity = static_cast<int>(std::trunc(values[capacity]));
    return ui::View(DocumentPage{})
        .navigationTitle(ui::Text("Document"))
        .modifier(pelyxToolbar({PelyxToolbarGroup("document", values[placement], fixedCapacity,
                                                  kitActions(sampleToolbarActions(), values[actions]))}));
}

ui::View preview(const InspectorValues& values) {
    // The title and the toolbar set in page() are shown by the navigation container around them,
    // so the page has to sit inside a stack.
    return ui::NavigationStack(page(values))
        .frame({.maxWidth = ui::infinity, .minHeight = 480, .maxHeight = ui::infinity});
}

std::string snippet(const InspectorValues& values) {
    std::vector<std::string> group{"id: \"document\""};
    const PelyxToolbarPlacement chosen = values[placement];
    // The default to compare with is read from a freshly built group, so it follows the library
    // and need not be repeated here. An empty result adds no placement argument.
    if (auto place = SnippetText::caseArgument("placement", chosen, PelyxToolbarGroup("").placement))
        group.push_back(*place);
    // Swift wants labelled arguments in their declared order, so the capacity is pushed after the
    // placement and the actions are written after both.
    if (values[limited]) group.push_back("capacity: " + SwiftLiteral::number(values[capacity]));
    return "NavigationStack {\n"
           "    ScrollView {\n"
           "        Text(\"From December the first ferry leaves at 6:10 and the last one at 23:40.\")\n"
           "            .padding()\n"
           "    }\n"
           "    .navigationTitle(\"Document\")\n"
           "    .pelyxToolbar([\n"
           "        PelyxToolbarGroup(" +
           SnippetText::joined(group, ", ") + ", actions: [\n" +
           arrayLiteral(toolbarActionLiterals(sampleToolbarActions(), values[actions]), 3) +
           "\n        ]),\n"
           "    ])\n"
           "}";
}

ComponentDescriptor toolbarDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-toolbar",
        .fields = {placement, actions, limited, capacity},
        .variants =
            {
                {.id = "overflow",
                 .title = StudioKey("Overflow menu"),
                 .values = {actions(5), limited(true), capacity(2)}},
                {.id = "bottom",
                 .title = StudioKey("Bottom bar"),
                 .values = {placement(PelyxToolbarPlacement::bottom), actions(3)}},
                {.id = "secondary",
                 .title = StudioKey("Secondary"),
                 .values = {placement(PelyxToolbarPlacement::secondary)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = preview,
        .snippet = snippet,
    });
}

}  // namespace
}  // namespace toolbar_descriptor

ComponentDescriptor NavigationDescriptors::toolbar() { return toolbar_descriptor::toolbarDescriptor(); }
