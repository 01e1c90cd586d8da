/*
 * Describes the standard button to the studio. The preview builds a real PelyxButton from the
 * inspector values and places it in the scene for its variant; the snippet writes the Swift call
 * for the same values. Symbol, variant, size and role go through helpers shared with the other
 * button descriptors, so a change there reaches them as well.
 */
#include "DODivadComponents/PelyxButton.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"
#include "PelyxStudioKit/Descriptors/Buttons/internal/ButtonScenes.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace button_descriptor {
namespace {

using namespace ButtonDescriptors;
using SwiftLiteral::string;

const SizeKey size = sizeKey();
const ToggleKey destructive = destructiveKey();

namespace button {
// The namespace lets functions use short local names such as variant and symbol beside the keys.
// An empty title is not replaced: both preview and snippet pass it on.
const TextKey title{"title", StudioKey("Title"), {.default_ = "Save changes", .maxLength = 60}};
const TextKey symbol = symbolKey("checkmark");
const ChoiceKey<PelyxButtonVariant> variant = variantKey(PelyxButtonVariant::regular);
const ToggleKey loading{"loading", StudioKey("Loading")};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};
}  // namespace button

ui::View buttonPreview(const InspectorValues& values) {
    const PelyxButtonVariant variant = values[button::variant];
    // Disabling is a view modifier around the button, not one of its options, and the snippet
    // writes it the same way. An empty symbol becomes no symbol.
    const ui::View hero = ui::View(PelyxButton(values[button::title], [] {},
                                               {.systemImage = nonEmpty(values[button::symbol]),
                                                .variant = variant,
                                                .role = role(values[destructive]),
                                                .size = values[size],
                                                .isLoading = values[button::loading]}))
                              .disabled(values[button::disabled]);
    // The scene function holds its own copy of the variant, so it does not depend on the values
    // staying alive.
    return InScene{.component = hero,
                   .scene = [variant](const ui::View& shown) { return buttonFamilyScene(variant, shown); }};
}

std::string buttonSnippet(const InspectorValues& values) {
    // The title is positional and comes first, even when empty.
    std::vector<std::string> arguments{string(values[button::title])};
    if (auto symbol = nonEmpty(values[button::symbol])) arguments.push_back("systemImage: " + string(*symbol));
    // Fresh options supply the default variant and size. The Destructive variant of this
    // descriptor gives "Delete", systemImage: "trash" and role: .destructive, with a variant or
    // size argument only where the value differs from those defaults.
    appendStyleArguments(
        arguments, {.variant = values[button::variant], .isDestructive = values[destructive], .size = values[size]},
        PelyxButtonOptions{});
    if (values[button::loading]) arguments.push_back("isLoading: true");
    // No closing parenthesis is added here; it has to come with actionClosure, which follows the
    // arguments directly.
    std::string snippet =
        "PelyxButton(" + SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
    // Goes after the closure, on its own line, because it modifies the finished button.
    if (values[button::disabled]) snippet += "\n.disabled(true)";
    return snippet;
}

ComponentDescriptor buttonDescriptor() {
    using namespace button;
    // Calling a key with a value pairs the two for a variant, as in size(PelyxControlSize::large).
    return ComponentDescriptor({
        .id = "pelyx-button",
        .fields = {title, symbol, variant, size, destructive, loading, disabled},
        .variants =
            {
                {.id = "prominent",
                 .title = StudioKey("Prominent"),
                 .values = {variant(PelyxButtonVariant::prominent)}},
                {.id = "destructive",
                 .title = StudioKey("Destructive"),
                 .values = {destructive(true), title("Delete"), symbol("trash")}},
                {.id = "loading",
                 .title = StudioKey("Loading"),
                 .values = {variant(PelyxButtonVariant::prominent), loading(true)}},
                {.id = "large", .title = StudioKey("Large"), .values = {size(PelyxControlSize::large)}},
            },
        .isComposable = true,
        .prefersStage = true,
        .preview = buttonPreview,
        .snippet = buttonSnippet,
    });
}

}  // namespace
}  // namespace button_descriptor

ComponentDescriptor ButtonDescriptors::button() { return button_descriptor::buttonDescriptor(); }
