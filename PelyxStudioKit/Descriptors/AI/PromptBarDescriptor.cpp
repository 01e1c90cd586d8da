/*
 * Describes the prompt bar for the inspector. The preview hands the values to AIPromptBarPreview
 * as settings plus a starting draft and attachments, and the snippet builds the matching Swift
 * call as text. Both take their attachments from chosenAttachments. In the snippet, plain
 * arguments go inside the parentheses and callbacks follow as trailing closures, each group in a
 * fixed order because Swift expects the declared one.
 */
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/AI/AISampleContent.h"
#include "PelyxStudioKit/Descriptors/AI/internal/AIPreviewHosts.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace prompt_bar_descriptor {
namespace {

using SwiftLiteral::string;

// The kit's own line range is 1 to 6, so only other upper bounds are written.
constexpr double kitMaxLines = 6;

const TextKey draft{
    "draft",
    StudioKey("Draft"),
    {.default_ = "Compare the two facade options and list what drives the cost of each.", .maxLength = 400}};
const TextKey placeholder{
    "placeholder", StudioKey("Placeholder"), {.default_ = "Ask about this project", .maxLength = 60}};
const ToggleKey responding{"responding", StudioKey("Responding")};
// The upper bound matches the three entries of sampleAttachments; change both together.
const NumberKey attachments{
    "attachments", StudioKey("Attachments"), {.lower = 0, .upper = 3, .step = 1, .default_ = 2}};
const ToggleKey attach{"attach", StudioKey("Attachment button"), true};
const ToggleKey accessory{"accessory", StudioKey("Model chip"), true};
// Starts at the kit's own bound, so an untouched field adds no lineLimit to the snippet.
const NumberKey maxLines{
    "maxLines", StudioKey("Maximum lines"), {.lower = 1, .upper = 10, .step = 1, .default_ = kitMaxLines}};

// Takes items from the front of the list: the default count of 2 gives facade-options.pdf and
// site-plan.png.
std::vector<PelyxPromptAttachment> chosenAttachments(const InspectorValues& values) {
    return firstSampleItems(AIDescriptors::sampleAttachments(), values[attachments]);
}

// The cast of maxLines to int loses nothing, as the field moves in whole steps from 1 to 10.
ui::View promptBarPreview(const InspectorValues& values) {
    return ui::View(AISampleLabelled{
                        .content = AIPromptBarPreview{.placeholder = values[placeholder],
                                                      .isResponding = values[responding],
                                                      .showsAttachButton = values[attach],
                                                      .showsAccessory = values[accessory],
                                                      .maxLines = static_cast<int>(values[maxLines]),
                                                      .initialDraft = values[draft],
                                                      .initialAttachments = chosenAttachments(values)},
                    })
        .id(previewIdentity(values));
}

std::string promptBarSnippet(const InspectorValues& values) {
    const std::vector<PelyxPromptAttachment> chips = chosenAttachments(values);
    // Written even for an empty draft, which gives text: .constant("").
    std::vector<std::string> arguments{"text: .constant(" + string(values[draft]) + ")"};
    if (const std::string shown = values[placeholder]; !shown.empty())
        arguments.push_back("placeholder: " + string(shown));
    if (values[responding]) arguments.push_back("isResponding: true");
    if (!chips.empty()) {
        std::vector<std::string> lines;
        for (const PelyxPromptAttachment& chip : chips) {
            lines.push_back("    PelyxPromptAttachment(id: " + string(chip.id) + ", name: " + string(chip.name) +
                            ", systemImage: " + string(chip.systemImage) + "),");
        }
        arguments.push_back("attachments: [\n" + SnippetText::joined(lines, "\n") + "\n]");
    }
    // An exact comparison is enough, because the field's default is this same constant and its
    // steps are whole numbers. A limit of 3 writes lineLimit: 1...3, since number gives integers
    // no decimal point.
    if (values[maxLines] != kitMaxLines)
        arguments.push_back("lineLimit: 1..." + SwiftLiteral::number(values[maxLines]));

    // The first trailing closure carries no label while the later ones do, so the send closure
    // must stay first. It and onStop are written whatever the values are.
    std::string text = "PelyxPromptBar(" + SnippetText::joined(arguments, ", ") +
                       ") { prompt in\n    // send the prompt\n} onStop: {\n    // cancel the response\n}";
    if (values[attach]) text += " onAttach: {\n    // present your own file or photo picker\n}";
    // Depends on the attachments rather than on the attachment button, since chips can be shown
    // while that button is off.
    if (!chips.empty()) text += " onRemoveAttachment: { attachment in\n    // remove the attachment\n}";
    // Fixed text with a single model, whose id is also the constant selection; change the two
    // together. It does not read promptBarAccessoryModels, so an edit to that list does not reach
    // the snippet.
    if (values[accessory]) {
        text +=
            " accessory: {\n"
            "    PelyxModelPicker(models: [PelyxModelInfo(id: \"sample-large\", name: \"Sample Large\", provider: "
            "\"Example "
            "Cloud\", availability: .remote)], selection: .constant(\"sample-large\"))\n"
            "}";
    }
    return text;
}

// The minimal variant removes the attachments, the button and the chip, so its snippet has no
// onAttach, onRemoveAttachment or accessory closure.
ComponentDescriptor promptBarDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-prompt-bar",
        .fields = {draft, placeholder, responding, attachments, attach, accessory, maxLines},
        .variants =
            {
                {.id = "empty", .title = StudioKey("Empty"), .values = {draft(""), attachments(0)}},
                {.id = "responding", .title = StudioKey("Responding"), .values = {responding(true), draft("")}},
                {.id = "minimal",
                 .title = StudioKey("Editor only"),
                 .values = {attachments(0), attach(false), accessory(false), draft("")}},
            },
        .isComposable = true,
        .prefersStage = true,
        .preview = promptBarPreview,
        .snippet = promptBarSnippet,
    });
}

}  // namespace
}  // namespace prompt_bar_descriptor

ComponentDescriptor AIDescriptors::promptBar() { return prompt_bar_descriptor::promptBarDescriptor(); }
