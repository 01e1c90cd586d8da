/*
 * Describes the split button to the studio: fields, one preset, a live preview and the Swift
 * snippet. The preview and the snippet both cut the same fixed list of menu titles down to the
 * chosen count, so the menu on screen and the menu in the code agree. An empty symbol goes through
 * nonEmpty in both, which turns it into a missing value instead of an empty name.
 */
#include <array>

#include "DODivadComponents/PelyxSplitButton.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"
#include "PelyxStudioKit/Descriptors/Buttons/internal/ButtonScenes.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/ForEach.h"

namespace split_button_descriptor {
namespace {

using namespace ButtonDescriptors;
using SwiftLiteral::string;

const SizeKey size = sizeKey();

namespace split {
const TextKey title{"title", StudioKey("Title"), {.default_ = "Send", .maxLength = 40}};
const TextKey symbol = symbolKey("paperplane");
const ChoiceKey<PelyxButtonVariant> variant = variantKey(PelyxButtonVariant::prominent);
// The upper bound of 4 equals the length of menuItemTitles, and the lower bound keeps the menu
// from being empty. Raise the bound only together with a new title.
const NumberKey items{"items", StudioKey("Menu items"), {.lower = 1, .upper = 4, .step = 1, .default_ = 2}};
}  // namespace split

// The split button's menu: "Send later…" ends with the single ellipsis character.
constexpr std::array<const char*, 4> menuItemTitles{"Send later\u2026", "Save as draft", "Send without formatting",
                                                    "Print"};

ui::View splitButtonPreview(const InspectorValues& values) {
    const std::vector<const char*> items = firstSampleItems(menuItemTitles, values[split::items]);
    // The menu closure below holds its own copy of items, since it can run after this function has
    // returned. The copied pointers stay valid because they point to string literals.
    const ui::View hero = PelyxSplitButton{
        .title = ui::Text::localized(values[split::title]),
        .systemImage = nonEmpty(values[split::symbol]),
        .variant = values[split::variant],
        .size = values[size],
        .action = [] {},
        .menu = ui::ForEach::indices(
            static_cast<int>(items.size()),
            [items](int index) { return ui::Button(std::string(items[static_cast<std::size_t>(index)]), [] {}); }),
    };
    return InScene{.component = hero, .scene = [](const ui::View& shown) { return splitButtonScene(shown); }};
}

std::string splitButtonSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{string(values[split::title])};
    // Without a symbol the systemImage argument is left out altogether. The title before it
    // carries no label, so it has to stay first in the list.
    if (auto symbol = nonEmpty(values[split::symbol])) arguments.push_back("systemImage: " + string(*symbol));
    appendStyleArguments(arguments, {.variant = values[split::variant], .size = values[size]}, PelyxSplitButton{});
    // One menu button per line: with the default count of 2 these are the buttons for "Send
    // later…" and "Save as draft".
    std::vector<std::string> lines;
    for (const char* title : firstSampleItems(menuItemTitles, values[split::items]))
        lines.push_back("Button(" + string(title) + ") { }");
    // The primary action is the first trailing closure and the menu the second, labelled one. That
    // order belongs to the Swift call and cannot be swapped.
    return "PelyxSplitButton(" + SnippetText::joined(arguments, ", ") + ") {\n    // primary action\n} menu: {\n" +
           SnippetText::closureLines(lines) + "\n}";
}

ComponentDescriptor splitButtonDescriptor() {
    using namespace split;
    return ComponentDescriptor({
        .id = "pelyx-split-button",
        .fields = {title, symbol, variant, size, items},
        .variants = {{.id = "regular",
                      .title = StudioKey("Regular"),
                      .values = {variant(PelyxButtonVariant::regular)}}},
        .isComposable = true,
        .prefersStage = true,
        .preview = splitButtonPreview,
        .snippet = splitButtonSnippet,
    });
}

}  // namespace
}  // namespace split_button_descriptor

ComponentDescriptor ButtonDescriptors::splitButton() { return split_button_descriptor::splitButtonDescriptor(); }
