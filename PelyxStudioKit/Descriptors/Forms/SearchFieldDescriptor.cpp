/*
 * Offers search to the studio in two forms: the kit's inline field and the platform's search in a
 * navigation bar. searchFieldPreview keeps the typed query in a BoundPreview, and
 * searchFieldContent passes that binding to whichever form is chosen, so the same text drives the
 * field and the drink results. searchFieldSnippet makes the same choice and writes either a single
 * call or a whole NavigationStack. The suggestions reach the system form alone and the cancel
 * setting the inline form alone, in the preview and in the snippet.
 */
#include <array>

#include "DODivadForms/PelyxSearchField.h"
#include "DODivadForms/PelyxSearchSuggestion.h"
#include "DODivadForms/PelyxSearchable.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Forms/internal/DrinkResults.h"
#include "PelyxStudioKit/Descriptors/Forms/internal/FormSnippets.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewScreen.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace search_field_descriptor {
namespace {

using FormSnippets::constantText;
using FormSnippets::formsCall;
using FormSnippets::labelledArgument;
using SwiftLiteral::string;

// Inline: the kit's own field, placed anywhere. System: the platform's search field in the bar
// of a navigation container, which the studio's detail screen cannot embed as it is.
enum class SearchPresentation { inline_, system };

const ChoiceKey<SearchPresentation> style{"style",
                                          StudioKey("Presentation"),
                                          {{SearchPresentation::inline_, "inline", StudioKey("Inline field")},
                                           {SearchPresentation::system, "system", StudioKey("System search")}}};
const TextKey query{"text", StudioKey("Query"), {.maxLength = 60}};
const TextKey prompt{"prompt", StudioKey("Prompt"), {.default_ = "Search drinks", .maxLength = 60}};
// Automatic leaves the field's own default.
const ChoiceKey<std::optional<bool>> cancel{"cancel",
                                            StudioKey("Cancel button"),
                                            {{std::nullopt, "automatic", StudioKey("Automatic")},
                                             {true, "always", StudioKey("Always")},
                                             {false, "never", StudioKey("Never")}}};
// The upper limit equals the number of entries in sampleSuggestions; raise the two together.
const NumberKey suggestions{
    "suggestions", StudioKey("Suggestions"), {.lower = 0, .upper = 3, .step = 1, .default_ = 0}};

struct SampleSuggestion {
    const char* title;
    const char* symbol;
};
// These titles are passed on as they stand, without a lookup, and the snippet writes the same
// ones. The accented letters are escapes, so they do not depend on the encoding of this source
// file.
constexpr std::array<SampleSuggestion, 3> sampleSuggestions{{
    {"caf\u00e9", "clock"},
    {"th\u00e9", "clock"},
    {"chocolat", "cup.and.saucer"},
}};

// Shared by the preview and the snippet, so both offer the same entries from the front of the
// table: a value of 2 gives the two with the clock symbol.
std::vector<SampleSuggestion> offeredSuggestions(const InspectorValues& values) {
    return firstSampleItems(sampleSuggestions, values[suggestions]);
}

// An empty prompt becomes no prompt at all, so neither form is handed an empty text.
std::optional<ui::Text> promptKey(const InspectorValues& values) {
    if (values[prompt].empty()) return std::nullopt;
    return ui::Text::localized(values[prompt]);
}

// The drink list under the platform's search field, in a navigation container of its own.
ui::View systemSearchScreen(ui::Binding<std::string> text, const InspectorValues& values) {
    std::vector<PelyxSearchSuggestion> offered;
    for (const SampleSuggestion& suggestion : offeredSuggestions(values))
        offered.emplace_back(suggestion.title, suggestion.symbol);
    // The results take the text as it is at this moment, so typing changes them when the content
    // is built again with the binding's new value.
    const ui::View results =
        DrinkResults{.query = text.get()}.padding(ui::EdgeInsets{.top = 8, .leading = 16, .trailing = 16});
    return ui::ScrollView(results)
        .navigationTitle(ui::Text("Drinks"))
        .modifier(
            pelyxSearchable(text, {.prompt = promptKey(values), .suggestions = std::move(offered), .onSubmit = [] {}}));
}

ui::View inlineSearchScene(const ui::View& field, const std::string& text) {
    return ui::VStack(ui::HorizontalAlignment::leading, 18, {field, DrinkResults{.query = text}})
        .frame({.maxWidth = 420})
        .modifier(scenePage());
}

// The system form is a whole screen, also in the playground's bare mode.
ui::View searchFieldContent(ui::Binding<std::string> text, const InspectorValues& values) {
    // Returned before InScene is involved, which is why this form remains a whole screen where
    // bare components are asked for. The navigation stack is made here because the search field
    // needs a navigation bar to sit in.
    if (values[style] == SearchPresentation::system)
        return PreviewScreen{.height = 480, .content = ui::NavigationStack(systemSearchScreen(text, values))};
    const ui::View field = PelyxSearchField(text, {.prompt = promptKey(values),
                                                   .showsCancel = values[cancel].value_or(false),
                                                   .onSubmit = [] {},
                                                   .onCancel = [] {}});
    // Read out before the scene function is made, so that function carries a plain string and not
    // the binding. The results below the field then match the text the field was built with.
    const std::string current = text.get();
    return InScene{.component = field,
                   .scene = [current](const ui::View& hero) { return inlineSearchScene(hero, current); }};
}

// What the preview's field holds starts afresh when "Query" changes; other fields keep it.
ui::View searchFieldPreview(const InspectorValues& values) {
    // The seed serves as the identity too, so editing "Query" discards what was typed, while
    // switching between the inline and system forms keeps it: the identity stays the same.
    const std::string seed = values[query];
    return BoundPreview<std::string>{
        .initial = seed,
        .content = [values](ui::Binding<std::string> text) { return searchFieldContent(std::move(text), values); }}
        .id(seed);
}

std::string searchFieldSnippet(const InspectorValues& values) {
    const std::string text = constantText("text", values[query]);
    const std::optional<std::string> promptArgument = labelledArgument("prompt", values[prompt]);
    if (values[style] != SearchPresentation::system) {
        // Three states lead to three results: automatic writes no argument, while the other two
        // write "showsCancel: true" or "showsCancel: false".
        const std::optional<bool> showsCancel = values[cancel];
        std::optional<std::string> cancelArgument;
        if (showsCancel) cancelArgument = std::string("showsCancel: ") + (*showsCancel ? "true" : "false");
        return formsCall("PelyxSearchField", {text, promptArgument, cancelArgument});
    }
    std::string drinks;
    // The separator goes in front of each name except the first, which is recognised by the string
    // still being empty. The names go through the literal writer, which makes them valid inside
    // the Swift array.
    for (const SampleDrink& drink : sampleDrinks()) drinks += (drinks.empty() ? "" : ", ") + string(drink.name);
    std::optional<std::string> suggestionArgument;
    const std::vector<SampleSuggestion> offered = offeredSuggestions(values);
    // With no suggestions the argument is left out, so the sample does not show an empty array.
    if (!offered.empty()) {
        std::string lines;
        // Each entry ends with a comma, also the last one, which Swift accepts in an array
        // literal. The indentation puts the entries one level inside the call, and the closing
        // bracket goes back to the call's own four spaces.
        for (const SampleSuggestion& suggestion : offered)
            lines += "        PelyxSearchSuggestion(title: " + string(suggestion.title) +
                     ", systemImage: " + string(suggestion.symbol) + "),\n";
        suggestionArgument = "suggestions: [\n" + lines + "    ]";
    }
    // The sample lists the drink names without filtering them by the query, unlike the preview.
    // The modifier's name is passed to formsCall with four leading spaces so that it lines up with
    // the title modifier above it, and the doubled backslash leaves the single one that Swift's
    // key path needs.
    return "NavigationStack {\n"
           "    List([" +
           drinks +
           "], id: \\.self) { drink in\n"
           "        Text(drink)\n"
           "    }\n"
           "    .navigationTitle(\"Drinks\")\n" +
           formsCall("    .pelyxSearchable", {text, promptArgument, suggestionArgument}) + "\n}";
}

// Whether navigation is isolated depends on the values here, because the system form brings a
// navigation stack of its own and the inline form has none. The suggestions variant therefore sets
// the style as well: without the system form its three suggestions would not be seen.
ComponentDescriptor searchFieldDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-search-field",
        .fields = {style, query, prompt, cancel, suggestions},
        .variants =
            {
                {.id = "query", .title = StudioKey("With a query"), .values = {query("th\u00e9")}},
                {.id = "cancel", .title = StudioKey("Cancel button"), .values = {cancel(true)}},
                {.id = "suggestions",
                 .title = StudioKey("System search with suggestions"),
                 .values = {style(SearchPresentation::system), suggestions(3)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .isolatesNavigationWhen =
            [](const InspectorValues& values) { return values[style] == SearchPresentation::system; },
        .preview = searchFieldPreview,
        .snippet = searchFieldSnippet,
    });
}

}  // namespace
}  // namespace search_field_descriptor

ComponentDescriptor FormsDescriptors::searchField() { return search_field_descriptor::searchFieldDescriptor(); }
