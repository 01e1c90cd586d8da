/*
 * Describes the multi-line text area to the studio: its inspector fields, three presets, a live
 * preview and the Swift call that reproduces it. Preview and snippet are two separate paths out of
 * the same InspectorValues. They meet in effectiveLimit and seed, so both show the same limit and
 * the same starting text. The descriptor built at the end stores the two functions next to the
 * fields.
 */
#include "DODivadForms/PelyxTextArea.h"
#include "DODivadForms/PelyxTextLimit.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Forms/internal/FormScenes.h"
#include "PelyxStudioKit/Descriptors/Forms/internal/FormSnippets.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Text.h"

namespace text_area_descriptor {
namespace {

using FormSnippets::constantText;
using FormSnippets::formsCall;
using FormSnippets::labelledArgument;

// Serves both as the field's default and as the value textAreaSnippet leaves out, so the two
// cannot drift apart. An omitted argument falls back on the component's own default, so this
// number has to agree with it.
constexpr double defaultMinimumHeight = 96;
// The room the scene gives the editor beyond its minimum height: its label and message row.
constexpr double sceneRoom = 64;

const TextKey label{"label", StudioKey("Label"), {.default_ = "Notes", .maxLength = 40}};
const TextKey value{"text", StudioKey("Value"), {.maxLength = 280}};
const TextKey placeholder{
    "placeholder", StudioKey("Placeholder"), {.default_ = "Anything the team should know", .maxLength = 80}};
const ToggleKey limited{"limited", StudioKey("Character limit"), true};
const NumberKey limit{"limit", StudioKey("Limit"), {.lower = 20, .upper = 500, .step = 20, .default_ = 280}};
// The default lies on the step grid: 60 + 3 * 12 = 96.
const NumberKey minHeight{"minHeight",
                          StudioKey("Minimum height"),
                          {.lower = 60, .upper = 240, .step = 12, .default_ = defaultMinimumHeight}};
const TextKey error{"error", StudioKey("Error message"), {.maxLength = 100}};

// The number in "Limit" survives while the toggle is off, so callers must ask here instead of
// reading it directly; nullopt means unlimited.
std::optional<int> effectiveLimit(const InspectorValues& values) {
    if (!values[limited]) return std::nullopt;
    return static_cast<int>(values[limit]);
}

// What the editor starts with, in the preview and in the snippet alike.
std::string seed(const InspectorValues& values) { return PelyxTextLimit::clamp(values[value], effectiveLimit(values)); }

ui::View textAreaControl(ui::Binding<std::string> binding, const InspectorValues& values) {
    return PelyxTextArea(ui::Text::localized(values[label]), std::move(binding),
                         {.placeholder = nonEmptyText(values[placeholder]),
                          .limit = effectiveLimit(values),
                          .minHeight = values[minHeight],
                          .errorMessage = nonEmptyText(values[error])});
}

// The typed text starts afresh when "Value", "Character limit" or "Limit" changes; the label,
// placeholder, height and error keep it.
ui::View textAreaPreview(const InspectorValues& values) {
    // A new identity discards the typed text. The last newline marks where the value ends, even
    // when the value has line breaks itself, because neither the flag nor the number contains one.
    const std::string identity =
        values[value] + "\n" + (values[limited] ? "true" : "false") + SwiftLiteral::number(values[limit]);
    // The closure captures a copy of the values, since it can run after this function has returned
    // and its reference parameter is gone.
    const ui::View editor = BoundPreview<std::string>{
        .initial = seed(values), .content = [values](ui::Binding<std::string> binding) {
            return textAreaControl(std::move(binding), values);
        }}.id(identity);
    // At the default this is 96 + 64 = 160 points.
    const double height = values[minHeight] + sceneRoom;
    return InScene{.component = editor,
                   .scene = [height](const ui::View& hero) { return textAreaScene(hero, height); }};
}

std::string textAreaSnippet(const InspectorValues& values) {
    const std::optional<int> maximum = effectiveLimit(values);
    std::optional<std::string> limitArgument;
    if (maximum) limitArgument = "limit: " + std::to_string(*maximum);
    std::optional<std::string> heightArgument;
    // Exact comparison of doubles is fine here: the default and the steps are whole numbers.
    if (values[minHeight] != defaultMinimumHeight)
        heightArgument = "minHeight: " + SwiftLiteral::number(values[minHeight]);
    // Swift wants labelled arguments in declaration order, so keep the order of this list.
    return formsCall("PelyxTextArea",
                     {SwiftLiteral::string(values[label]), constantText("text", seed(values)),
                      labelledArgument("placeholder", values[placeholder]), limitArgument, heightArgument,
                      labelledArgument("errorMessage", values[error])},
                     false);
}

// "Filled" has 56 characters, well under its limit of 120, so seed leaves it whole. "No limit"
// yields a snippet with minHeight 180 and no limit argument.
ComponentDescriptor textAreaDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-text-area",
        .fields = {label, value, placeholder, limited, limit, minHeight, error},
        .variants =
            {
                {.id = "filled",
                 .title = StudioKey("Filled"),
                 .values = {value("The client prefers the morning.\nBring the printed plans."), limit(120)}},
                {.id = "unlimited", .title = StudioKey("No limit"), .values = {limited(false), minHeight(180)}},
                {.id = "error", .title = StudioKey("Error"), .values = {error("Describe the issue before sending.")}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = textAreaPreview,
        .snippet = textAreaSnippet,
    });
}

}  // namespace
}  // namespace text_area_descriptor

ComponentDescriptor FormsDescriptors::textArea() { return text_area_descriptor::textAreaDescriptor(); }
