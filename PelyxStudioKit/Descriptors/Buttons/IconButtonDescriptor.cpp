/*
 * Describes the icon button to the studio: its editable fields, two presets, a live preview and
 * the matching Swift snippet. The preview and the snippet read the same keys from the
 * InspectorValues they are given, so a change to a field reaches both. The keys are constants
 * built once and shared by the three functions; nothing is kept between calls.
 */
#include "DODivadComponents/PelyxIconButton.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"
#include "PelyxStudioKit/Descriptors/Buttons/internal/ButtonScenes.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace icon_button_descriptor {
namespace {

using namespace ButtonDescriptors;
using SwiftLiteral::string;

const SizeKey size = sizeKey();
const ToggleKey destructive = destructiveKey();

namespace icon {
const TextKey symbol = symbolKey("square.and.arrow.up");
const TextKey label{"label", StudioKey("Accessibility label"), {.default_ = "Share", .maxLength = 60}};
const ChoiceKey<PelyxButtonVariant> variant = variantKey(PelyxButtonVariant::regular);
}  // namespace icon

ui::View iconButtonPreview(const InspectorValues& values) {
    const PelyxButtonVariant variant = values[icon::variant];
    // The fallback "questionmark" is repeated in iconButtonSnippet. Change both together, or the
    // snippet names another symbol than the preview shows.
    const ui::View hero = PelyxIconButton{.systemImage = symbolOr(values[icon::symbol], "questionmark"),
                                          .label = ui::Text(values[icon::label]),
                                          .variant = variant,
                                          .role = role(values[destructive]),
                                          .size = values[size],
                                          .action = [] {}};
    // The closure copies variant instead of capturing values, which is a reference to the caller's
    // object and may be gone by the time the scene is built.
    return InScene{.component = hero,
                   .scene = [variant](const ui::View& shown) { return iconButtonFamilyScene(variant, shown); }};
}

std::string iconButtonSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{"systemImage: " + string(symbolOr(values[icon::symbol], "questionmark")),
                                       "accessibilityLabel: " + string(values[icon::label])};
    // The default-constructed button hands over the kit's own default style, so those defaults are
    // not repeated as constants here.
    appendStyleArguments(arguments,
                         {.variant = values[icon::variant], .isDestructive = values[destructive], .size = values[size]},
                         PelyxIconButton{});
    // No closing parenthesis is written here; the text of SnippetText::actionClosure has to bring
    // it along with the action.
    return "PelyxIconButton(" + SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
}

ComponentDescriptor iconButtonDescriptor() {
    using namespace icon;
    // Calling a key with a value yields the preset entry for that field, so the presets stay
    // typed: variant takes a PelyxButtonVariant, destructive a bool.
    return ComponentDescriptor({
        .id = "pelyx-icon-button",
        .fields = {symbol, label, variant, size, destructive},
        .variants =
            {
                {.id = "prominent",
                 .title = StudioKey("Prominent"),
                 .values = {variant(PelyxButtonVariant::prominent), symbol("star.fill"), label("Favourite")}},
                {.id = "destructive",
                 .title = StudioKey("Destructive"),
                 .values = {destructive(true), symbol("trash"), label("Delete")}},
            },
        .isComposable = true,
        .prefersStage = true,
        .preview = iconButtonPreview,
        .snippet = iconButtonSnippet,
    });
}

}  // namespace
}  // namespace icon_button_descriptor

ComponentDescriptor ButtonDescriptors::iconButton() { return icon_button_descriptor::iconButtonDescriptor(); }
