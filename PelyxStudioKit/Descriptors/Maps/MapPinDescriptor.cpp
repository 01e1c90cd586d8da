/*
 * Builds the descriptor of the map pin, which shows a symbol, a short text or a cluster count. The
 * content choice decides which of the three matching fields is used; title, tint and selection
 * apply to each kind. The preview sets the configured pin among three fixed sample pins on the
 * drawn map, and the snippet writes the matching Swift call without the arguments that are at
 * their defaults. Neither keeps state, so both are worked out from the inspector values alone.
 */
#include <array>
#include <cmath>

#include "DODivadMaps/PelyxMapPin.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Maps/internal/MapScene.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Stacks.h"

namespace map_pin_descriptor {
namespace {

// Picks the field that counts: symbol, text or count. The other two keep their values in the
// inspector but reach neither the preview nor the snippet.
enum class PinContent { symbol, text, cluster };

// The roles a pin may be tinted with, in the order the inspector offers them.
constexpr std::array<PelyxColorToken, 6> mapPinTints{PelyxColorToken::primary, PelyxColorToken::secondary,
                                                     PelyxColorToken::accent,  PelyxColorToken::success,
                                                     PelyxColorToken::warning, PelyxColorToken::destructive};

// One option per tint, stored by the role's name and titled with it capitalised ("Primary").
std::vector<ChoiceOption<PelyxColorToken>> tintOptions() {
    std::vector<ChoiceOption<PelyxColorToken>> options;
    for (const PelyxColorToken tint : mapPinTints) {
        std::string name(rawValue(tint));
        std::string title = name;
        // Shifts the first letter from lower to upper case: for "primary", 'p' is 112, and 112 -
        // 97 + 65 gives 80, 'P'. This holds only for a name that is not empty and starts with a to
        // z, so a new tint's name has to keep to that.
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
        // The name may be moved out here because the title was already made as a separate copy.
        options.push_back({tint, std::move(name), std::move(title)});
    }
    return options;
}

const ChoiceKey<PinContent> content{"content",
                                    StudioKey("Content"),
                                    {{PinContent::symbol, "symbol", StudioKey("Symbol")},
                                     {PinContent::text, "text", StudioKey("Text")},
                                     {PinContent::cluster, "cluster", StudioKey("Cluster")}}};
// May be cleared by the user; symbolName then supplies the fallback for preview and snippet alike.
const TextKey symbol{"symbol", StudioKey("Symbol"), {.default_ = "cup.and.saucer.fill", .maxLength = 40}};
const TextKey text{"text", StudioKey("Marker text"), {.default_ = "$$", .maxLength = 8}};
const NumberKey count{"count", StudioKey("Cluster count"), {.lower = 2, .upper = 500, .step = 1, .default_ = 12}};
const TextKey title{"title", StudioKey("Title"), {.default_ = "Atelier Nord", .maxLength = 60}};
// The options are built while this file's globals are initialised. That works because mapPinTints
// is constexpr and so is ready before any such code runs.
const ChoiceKey<PelyxColorToken> tint{"tint", StudioKey("Tint"), tintOptions()};
const ToggleKey selected{"selected", StudioKey("Selected"), true};

// The symbol a pin shows when none is named.
constexpr const char* fallbackSymbol = "mappin";
// Passed to the configured cluster and to the sample one alike. The snippet writes the count
// alone, without this cap.
constexpr int clusterCap = 99;

// Preview and snippet both ask here, so an empty field gives "mappin" in the two of them.
std::string symbolName(const InspectorValues& values) {
    const std::string name = values[symbol];
    return name.empty() ? fallbackSymbol : name;
}

// The field's value is cut to a whole number, because the cluster pin is given an int; the field's
// range keeps it between 2 and 500.
int clusterCount(const InspectorValues& values) { return static_cast<int>(std::trunc(values[count])); }

// The three pins around the configured one: always the same, none selected.
ui::View samplePins() {
    // The offsets spread the samples around the middle of the map, leaving room for the configured
    // pin, which has a small offset of its own.
    return ui::ZStack({
        ui::View(PelyxMapPin(PelyxMapPinContent::symbol("tram.fill"), std::string("Gare Rive Sud"),
                             PelyxColorToken::secondary))
            .offset(-112, -78),
        ui::View(PelyxMapPin(PelyxMapPinContent::symbol("leaf.fill"), std::string("Parc de la Darse"),
                             PelyxColorToken::success))
            .offset(104, -96),
        ui::View(PelyxMapPin::cluster(8, clusterCap, std::string("Old harbour"))).offset(96, 92),
    });
}

ui::View mapPinPreview(const InspectorValues& values) {
    const std::string titleText = values[title];
    // An empty title field means a pin without a title, not one with an empty title; the snippet
    // follows the same rule by leaving the argument out.
    const std::optional<std::string> pinTitle =
        titleText.empty() ? std::nullopt : std::optional<std::string>(titleText);
    const PelyxColorToken pinTint = values[tint];
    const bool isSelected = values[selected];
    // Starts as the symbol pin, which is also the result for the symbol choice; the branches below
    // replace it for a cluster or a text.
    PelyxMapPin pin(PelyxMapPinContent::symbol(symbolName(values)), pinTitle, pinTint, isSelected);
    if (values[content] == PinContent::cluster)
        pin = PelyxMapPin::cluster(clusterCount(values), clusterCap, pinTitle, pinTint, isSelected);
    else if (values[content] == PinContent::text)
        pin = PelyxMapPin(PelyxMapPinContent::text(values[text]), pinTitle, pinTint, isSelected);
    // The configured pin comes after the samples in the stack, so it lies on top where they
    // overlap.
    return ui::View(MapScene{.heading = 0, .zoom = 1, .height = 340})
        .overlay(ui::ZStack({samplePins(), ui::View(pin).offset(-18, 10)}));
}

std::string mapPinSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments;
    // The tint that may be left out depends on the content: primary for a symbol or text,
    // secondary for a cluster. A primary cluster therefore gets "tint: .primary", while a primary
    // symbol pin gets no tint argument.
    PelyxColorToken defaultTint = PelyxColorToken::primary;
    // Runs before the other steps because the content has to be the first argument, and because a
    // cluster changes the default tint that is compared further down.
    switch (values[content]) {
        case PinContent::cluster:
            arguments.push_back("clusterCount: " + SwiftLiteral::number(values[count]));
            defaultTint = PelyxColorToken::secondary;
            break;
        case PinContent::text: arguments.push_back(".text(" + SwiftLiteral::string(values[text]) + ")"); break;
        case PinContent::symbol:
            arguments.push_back(".symbol(" + SwiftLiteral::string(symbolName(values)) + ")");
            break;
    }
    if (const std::string titleText = values[title]; !titleText.empty())
        arguments.push_back("title: " + SwiftLiteral::string(titleText));
    if (const PelyxColorToken pinTint = values[tint]; pinTint != defaultTint)
        arguments.push_back("tint: ." + tint.optionID(pinTint));
    // Written only when on. The inspector starts with the pin selected, so the starting snippet
    // does contain this argument.
    if (values[selected]) arguments.push_back("isSelected: true");
    return "PelyxMapPin(" + SnippetText::joined(arguments, ", ") + ")";
}

ComponentDescriptor mapPinDescriptor() {
    // The cluster variant shows the omissions at work: secondary is a cluster's default tint and
    // the pin is not selected, so its snippet holds just the count of 132 and the title "Old
    // harbour".
    return ComponentDescriptor({
        .id = "pelyx-map-pin",
        .fields = {content, symbol, text, count, title, tint, selected},
        .variants =
            {
                {.id = "resting", .title = StudioKey("Not selected"), .values = {selected(false)}},
                {.id = "text",
                 .title = StudioKey("Text"),
                 .values = {content(PinContent::text), title("Mid-range"), tint(PelyxColorToken::accent)}},
                {.id = "cluster",
                 .title = StudioKey("Cluster"),
                 .values = {content(PinContent::cluster), count(132), title("Old harbour"),
                            tint(PelyxColorToken::secondary), selected(false)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = mapPinPreview,
        .snippet = mapPinSnippet,
    });
}

}  // namespace
}  // namespace map_pin_descriptor

// Makes the descriptor from the unnamed namespace available to the builder list.
ComponentDescriptor MapsDescriptors::mapPin() { return map_pin_descriptor::mapPinDescriptor(); }
