/*
 * Describes the navigation bar to the studio, with its inspector fields, three variants, a preview
 * and a Swift snippet. The preview turns the values into kit options around a list of notes, and
 * the snippet writes the same choices as call arguments. Both read the same sample actions and
 * notes, so a change to those tables reaches screen and text together. Choices that add nothing,
 * such as an empty subtitle or no trailing actions, are left out of the text.
 */
#include "DODivadNavigation/PelyxNavigationBar.h"
#include "DODivadNavigation/PelyxNavigationTitleDisplay.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationSamples.h"
#include "PelyxStudioKit/Descriptors/Navigation/internal/NotesList.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace navigation_bar_descriptor {
namespace {

using namespace NavigationSamples;
using SwiftLiteral::string;

const TextKey title{"title", StudioKey("Title"), {.default_ = "Notes", .maxLength = 40}};
const TextKey subtitle{"subtitle", StudioKey("Subtitle"), {.default_ = "3 notes", .maxLength = 60}};
// The middle string of each entry is the option's id, which the snippet writes after a dot as the
// Swift case name. It must therefore remain a valid case name: the C++ enumerator is inline_
// because inline is a keyword, yet its id is "inline".
const ChoiceKey<PelyxNavigationTitleDisplay> display{
    "display",
    StudioKey("Title display"),
    {{PelyxNavigationTitleDisplay::automatic, "automatic", StudioKey("Automatic")},
     {PelyxNavigationTitleDisplay::inline_, "inline", StudioKey("Inline")},
     {PelyxNavigationTitleDisplay::large, "large", StudioKey("Large")}}};
const ToggleKey leading{"leading", StudioKey("Leading action")};
// The upper bound equals the number of entries in sampleBarActions; a higher one would add no
// further buttons.
const NumberKey trailing{"trailing", StudioKey("Trailing actions"), {.lower = 0, .upper = 4, .step = 1, .default_ = 2}};

const std::vector<std::string> sampleNotes{"Quarterly review", "Trip to Lisbon", "Reading list"};

ui::View preview(const InspectorValues& values) {
    const std::string shownSubtitle = values[subtitle];
    PelyxNavigationBarOptions options{.titleDisplay = values[display],
                                      .trailing = kitActions(sampleBarActions(), values[trailing])};
    // An empty text leaves the option unset instead of passing an empty subtitle.
    if (!shownSubtitle.empty()) options.subtitle = ui::LocalizedStringKey{shownSubtitle};
    if (values[leading]) options.leading = {kitAction(sortAction())};
    // The bar fills the space offered, but never less than 480 points in height.
    return ui::View(PelyxNavigationBar(ui::LocalizedStringKey{values[title]}, options, NotesList{.notes = sampleNotes}))
        .frame({.maxWidth = ui::infinity, .minHeight = 480, .maxHeight = ui::infinity});
}

// "name: [" + the array body + "]", the array's lines one level in.
std::string arrayArgument(const std::string& name, const std::vector<std::string>& fragments) {
    return name + ": [\n" + arrayLiteral(fragments, 1) + "\n]";
}

// Arguments are collected in the order they appear in the call, since Swift does not let labelled
// arguments be reordered. The title comes first and has no label.
std::string snippet(const InspectorValues& values) {
    std::vector<std::string> arguments{string(values[title])};
    const std::string shownSubtitle = values[subtitle];
    if (!shownSubtitle.empty()) arguments.push_back("subtitle: " + string(shownSubtitle));
    const PelyxNavigationTitleDisplay titleDisplay = values[display];
    if (titleDisplay != PelyxNavigationTitleDisplay::automatic)
        arguments.push_back("titleDisplay: ." + display.optionID(titleDisplay));
    if (values[leading]) arguments.push_back(arrayArgument("leading", {toolbarActionLiteral(sortAction())}));
    const std::vector<std::string> trailingLines = toolbarActionLiterals(sampleBarActions(), values[trailing]);
    // A trailing count of 0 gives no literals, and the whole argument is omitted rather than
    // written as an empty array.
    if (!trailingLines.empty()) arguments.push_back(arrayArgument("trailing", trailingLines));
    std::vector<std::string> notes;
    for (const std::string& note : sampleNotes) notes.push_back(string(note));
    // The doubled backslash yields the Swift key path \.self, so each note's own text identifies
    // its row. The notes must therefore stay distinct.
    return "PelyxNavigationBar(" + SnippetText::joined(arguments, ", ") + ") {\n    List([" +
           SnippetText::joined(notes, ", ") + "], id: \\.self) { note in\n        Text(note)\n    }\n}";
}

ComponentDescriptor navigationBarDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-navigation-bar",
        .fields = {title, subtitle, display, leading, trailing},
        .variants =
            {
                {.id = "large",
                 .title = StudioKey("Large title"),
                 .values = {display(PelyxNavigationTitleDisplay::large)}},
                {.id = "inline",
                 .title = StudioKey("Inline"),
                 .values = {display(PelyxNavigationTitleDisplay::inline_), subtitle("")}},
                {.id = "actions", .title = StudioKey("Many actions"), .values = {leading(true), trailing(4)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = preview,
        .snippet = snippet,
    });
}

}  // namespace
}  // namespace navigation_bar_descriptor

ComponentDescriptor NavigationDescriptors::navigationBar() {
    return navigation_bar_descriptor::navigationBarDescriptor();
}
