/*
 * Describes the floating button to the studio. Unlike the other kit buttons it is a modifier on
 * the content it floats over, so the preview attaches it to a sketchbook board inside a sample
 * screen, and the snippet attaches it to a short list. Both replace a cleared symbol in the same
 * way, so picture and code stay in step.
 */
#include "DODivadComponents/PelyxFloatingButton.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"
#include "PelyxStudioKit/Descriptors/Buttons/internal/ButtonScenes.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewScreen.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace floating_button_descriptor {
namespace {

using namespace ButtonDescriptors;
using SwiftLiteral::string;

namespace floating {
const TextKey title{"title", StudioKey("Title"), {.default_ = "New note", .maxLength = 40}};
// This button needs a symbol, so clearing the field does not remove it: symbolOr() puts "plus"
// back. That literal is repeated in the preview and the snippet, and all three should change
// together.
const TextKey symbol = symbolKey("plus");
// Called without a count, unlike the spacing field of the button group, so the list of positions
// is not cut short here.
const ChoiceKey<PelyxFloatingPosition> position{
    "position", StudioKey("Position"), rawValueOptions<PelyxFloatingPosition>(), PelyxFloatingPosition::bottomTrailing};
const ToggleKey extended{"extended", StudioKey("Show title")};
const ToggleKey presented{"presented", StudioKey("Visible"), true};
}  // namespace floating

// Framed as a sample screen everywhere, gallery thumbnails included.
ui::View floatingButtonPreview(const InspectorValues& values) {
    // The modifier wraps the whole board, and position, title display and visibility travel as its
    // options. The action is empty.
    const ui::View board = sketchbookBoard().modifier(pelyxFloatingButton(
        ui::Text::localized(values[floating::title]), symbolOr(values[floating::symbol], "plus"), [] {},
        {.position = values[floating::position],
         .isExtended = values[floating::extended],
         .isPresented = values[floating::presented]}));
    return PreviewScreen{.height = 520, .content = board};
}

std::string floatingButtonSnippet(const InspectorValues& values) {
    // Title and symbol are written whatever their values; the arguments after them only when they
    // depart from a default.
    std::vector<std::string> arguments{string(values[floating::title]),
                                       "systemImage: " + string(symbolOr(values[floating::symbol], "plus"))};
    const PelyxFloatingPosition position = values[floating::position];
    // The default is the field's, bottomTrailing, so it has to match the kit's. The leading
    // variant writes position: . and the option's id.
    if (position != floating::position.defaultValue())
        arguments.push_back("position: ." + floating::position.optionID(position));
    if (values[floating::extended]) arguments.push_back("isExtended: true");
    // Tested the other way round from extended, because this toggle starts on and only false needs
    // an argument.
    if (!values[floating::presented]) arguments.push_back("isPresented: false");
    // Fixed sample content that gives the modifier something to attach to. The doubled backslash
    // yields a single one in the Swift key path. The closing parenthesis of the modifier has to
    // come with actionClosure.
    return "List([\"Harbour\", \"North pier\", \"Stairwells\"], id: \\.self) { board in\n"
           "    Text(board)\n"
           "}\n"
           ".pelyxFloatingButton(" +
           SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
}

ComponentDescriptor floatingButtonDescriptor() {
    using namespace floating;
    // Sets no .isComposable, so that member keeps its own default.
    return ComponentDescriptor({
        .id = "pelyx-floating-button",
        .fields = {title, symbol, position, extended, presented},
        .variants =
            {
                {.id = "extended", .title = StudioKey("Extended"), .values = {extended(true)}},
                {.id = "leading",
                 .title = StudioKey("Bottom leading"),
                 .values = {position(PelyxFloatingPosition::bottomLeading)}},
            },
        .prefersStage = false,
        .preview = floatingButtonPreview,
        .snippet = floatingButtonSnippet,
    });
}

}  // namespace
}  // namespace floating_button_descriptor

ComponentDescriptor ButtonDescriptors::floatingButton() {
    return floating_button_descriptor::floatingButtonDescriptor();
}
