/*
 * Describes the thinking indicator to the studio: its inspector fields, four variants, a live
 * preview and a Swift snippet. Preview and snippet both read the same InspectorValues through the
 * keys below, so an option added to one has to be added to the other or the code stops matching
 * the picture. The chosen activity is a local enum: activity() turns it into the kit's kind for
 * the preview, while the snippet writes its option id as Swift source.
 */
#include "DODivadAI/PelyxThinkingIndicator.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/AI/internal/AIPreviewHosts.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace thinking_indicator_descriptor {
namespace {

using SwiftLiteral::string;

// One plain value per choice. The custom value carries no symbol here; that comes from the
// separate symbol field.
enum class Activity { thinking, searching, reading, writing, waiting, custom };

// Takes over when the symbol field has been cleared, in the preview and the snippet alike.
constexpr const char* fallbackSymbol = "ellipsis";

// The option ids double as Swift case names: the snippet writes a dot and the id, so "searching"
// becomes .searching. Renaming an id therefore changes the generated code. Only "custom" is
// written out by hand, because it takes an argument.
const ChoiceKey<Activity> kind{"kind",
                               StudioKey("Activity"),
                               {{Activity::thinking, "thinking", StudioKey("Thinking")},
                                {Activity::searching, "searching", StudioKey("Searching")},
                                {Activity::reading, "reading", StudioKey("Reading")},
                                {Activity::writing, "writing", StudioKey("Writing")},
                                {Activity::waiting, "waiting", StudioKey("Waiting")},
                                {Activity::custom, "custom", StudioKey("Custom symbol")}}};
// May be cleared: an empty label means no label at all, not an empty one.
const TextKey shownLabel{"label", StudioKey("Label"), {.default_ = "Comparing the two options", .maxLength = 120}};
const ChoiceKey<PelyxThinkingIndicatorStyle> style{"style",
                                                   StudioKey("Style"),
                                                   {{PelyxThinkingIndicatorStyle::chip, "chip", StudioKey("Chip")},
                                                    {PelyxThinkingIndicatorStyle::plain, "plain", StudioKey("Plain")}}};
// Read only while the activity is custom; for the other activities its value changes nothing.
const TextKey symbol{"symbol", StudioKey("Custom symbol"), {.default_ = "arrow.down.circle", .maxLength = 40}};
const ToggleKey announces{"announces", StudioKey("Announce changes"), true};

std::string customSymbol(const InspectorValues& values) {
    const std::string chosen = values[symbol];
    return chosen.empty() ? fallbackSymbol : chosen;
}

PelyxActivityKind activity(const InspectorValues& values) {
    // Without a default label, compilers can warn when a new Activity is not handled. The thinking
    // case leaves the switch for the return below it, which also gives the function a result on
    // every path.
    switch (values[kind]) {
        case Activity::searching: return PelyxActivityKind::searching;
        case Activity::reading: return PelyxActivityKind::reading;
        case Activity::writing: return PelyxActivityKind::writing;
        case Activity::waiting: return PelyxActivityKind::waiting;
        case Activity::custom: return PelyxActivityKind::custom(customSymbol(values));
        case Activity::thinking: break;
    }
    return PelyxActivityKind::thinking;
}

ui::View thinkingIndicatorPreview(const InspectorValues& values) {
    // A cleared field is passed on as nullopt, which the snippet mirrors by leaving the label
    // argument out.
    const std::string shown = values[shownLabel];
    return AIThinkingPreview{.indicator = PelyxThinkingIndicator{
                                 .kind = activity(values),
                                 .label = shown.empty() ? std::nullopt : std::optional<std::string>(shown),
                                 .announcesChanges = values[announces],
                                 .style = values[style],
                             }};
}

std::string thinkingIndicatorSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments;
    // Plain thinking adds no argument. For searching with the label "Searching the project files",
    // the list starts with .searching and the label comes second.
    const Activity chosen = values[kind];
    if (chosen == Activity::custom)
        arguments.push_back(".custom(systemImage: " + string(customSymbol(values)) + ")");
    else if (chosen != Activity::thinking)
        arguments.push_back("." + kind.optionID(chosen));
    if (const std::string shown = values[shownLabel]; !shown.empty()) arguments.push_back("label: " + string(shown));
    // An indicator built with no arguments supplies the defaults to compare with, so the snippet
    // follows the kit if these change, whatever the inspector fields start at.
    const PelyxThinkingIndicator kitDefaults;
    if (values[announces] != kitDefaults.announcesChanges)
        arguments.push_back("announcesChanges: " + SwiftLiteral::bool_(values[announces]));
    if (auto form = SnippetText::caseArgument("style", values[style], kitDefaults.style)) arguments.push_back(*form);
    return "PelyxThinkingIndicator(" + SnippetText::joined(arguments, ", ") + ")";
}

ComponentDescriptor thinkingIndicatorDescriptor() {
    // The last variant sets an empty label on purpose, to show the indicator with no label of its
    // own. The custom variant sets no symbol.
    return ComponentDescriptor({
        .id = "pelyx-thinking-indicator",
        .fields = {kind, shownLabel, style, symbol, announces},
        .variants =
            {
                {.id = "searching",
                 .title = StudioKey("Searching"),
                 .values = {kind(Activity::searching), shownLabel("Searching the project files")}},
                {.id = "custom",
                 .title = StudioKey("Custom symbol"),
                 .values = {kind(Activity::custom), shownLabel("Downloading the drawings")}},
                {.id = "plain",
                 .title = StudioKey("Plain"),
                 .values = {style(PelyxThinkingIndicatorStyle::plain), kind(Activity::reading),
                            shownLabel("Reading facade-options.pdf")}},
                {.id = "default", .title = StudioKey("Default label"), .values = {shownLabel("")}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = thinkingIndicatorPreview,
        .snippet = thinkingIndicatorSnippet,
    });
}

}  // namespace
}  // namespace thinking_indicator_descriptor

// The way in from outside: everything above has internal linkage.
ComponentDescriptor AIDescriptors::thinkingIndicator() {
    return thinking_indicator_descriptor::thinkingIndicatorDescriptor();
}
