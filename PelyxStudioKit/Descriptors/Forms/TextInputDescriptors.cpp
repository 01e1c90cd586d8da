/*
 * Builds the descriptors of two single-line inputs, the plain text field and the secure field. For
 * each one, a control function turns inspector values into the live component, a preview function
 * passes that control and a scene to the shared textInputPreview, and a snippet function writes
 * the matching Swift call. Control and snippet read the same keys separately, so a change to one
 * usually needs the same change in the other.
 */
#include "DODivadForms/PelyxSecureField.h"
#include "DODivadForms/PelyxTextField.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Forms/internal/FormScenes.h"
#include "PelyxStudioKit/Descriptors/Forms/internal/FormSnippets.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Text.h"

namespace text_input_descriptors {
namespace {

using FormSnippets::constantText;
using FormSnippets::formsCall;
using FormSnippets::labelledArgument;
using SwiftLiteral::string;

// The sample person the text field's defaults and presets speak of.
constexpr const char* sampleFullName = "Ada Tremblay";

namespace text {
// The namespaces text and secure reuse the same short names, so the functions below qualify them;
// each descriptor function opens just one of the two.
const TextKey label{"label", StudioKey("Label"), {.default_ = "Full name", .maxLength = 40}};
const TextKey value{"text", StudioKey("Value"), {.maxLength = 80}};
const TextKey prompt{"prompt", StudioKey("Prompt"), {.default_ = sampleFullName, .maxLength = 60}};
const TextKey helper{"helper", StudioKey("Helper"), {.maxLength = 100}};
// The option ids are more than labels for the inspector: textFieldSnippet passes the chosen id on
// as the name of the Swift case, so renaming one changes the generated code.
const ChoiceKey<FormInput> input{"input",
                                 StudioKey("Input"),
                                 {{FormInput::standard, "standard", StudioKey("Standard")},
                                  {FormInput::email, "email", StudioKey("E-mail")},
                                  {FormInput::username, "username", StudioKey("User name")},
                                  {FormInput::url, "url", StudioKey("Web address")},
                                  {FormInput::number, "number", StudioKey("Number")},
                                  {FormInput::name, "name", StudioKey("Name")}}};
const TextKey error{"error", StudioKey("Error message"), {.maxLength = 100}};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};
}  // namespace text

namespace secure {
const TextKey label{"label", StudioKey("Label"), {.default_ = "Password", .maxLength = 40}};
const TextKey value{"text", StudioKey("Value"), {.maxLength = 60}};
const TextKey prompt{"prompt", StudioKey("Prompt"), {.maxLength = 60}};
// This default is not empty, so a preset that wants no helper has to clear it explicitly.
const TextKey helper{"helper", StudioKey("Helper"), {.default_ = "At least 12 characters.", .maxLength = 100}};
// Unlike the text field's input ids, these do not reach the snippet, which compares the enum value
// and writes the case name itself.
const ChoiceKey<PelyxSecureContent> content{
    "content",
    StudioKey("Content"),
    {{PelyxSecureContent::password, "password", StudioKey("Existing password")},
     {PelyxSecureContent::newPassword, "newPassword", StudioKey("New password")}}};
const ToggleKey reveal{"reveal", StudioKey("Reveal button")};
const TextKey error{"error", StudioKey("Error message"), {.maxLength = 100}};
}  // namespace secure

// Turns an empty inspector field into an absent option, so the component gets no prompt or helper
// instead of an empty one. A text of spaces is not empty and still counts.
std::optional<ui::Text> keyUnlessEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return ui::Text::localized(text);
}

// The field holds what the user types, seeded by "Value" and seeded again only when it
// changes; the scene is dropped in the playground's bare mode.
ui::View textInputPreview(const std::string& seed, std::function<ui::View(ui::Binding<std::string>)> control,
                          std::function<ui::View(const ui::View&)> scene) {
    // The seed does two jobs: it is the starting text and the view's identity. Editing the label,
    // helper or error leaves the identity alone and so keeps what was typed, while a new "Value"
    // starts the field over.
    const ui::View field = BoundPreview<std::string>{.initial = seed, .content = std::move(control)}.id(seed);
    return InScene{.component = field, .scene = std::move(scene)};
}

// --- pelyx-text-field ---------------------------------------------------------------------------

ui::View textFieldControl(ui::Binding<std::string> binding, const InspectorValues& values) {
    // Read once because it decides two options together, the symbol and the input configuration,
    // which must belong to the same kind of input.
    const FormInput input = values[text::input];
    // Disabling is applied as a modifier around the finished field, not through its options. The
    // snippet mirrors this by passing the flag to formsCall separately from the argument list.
    return ui::View(PelyxTextField(ui::Text::localized(values[text::label]), std::move(binding),
                                   {.prompt = keyUnlessEmpty(values[text::prompt]),
                                    .helper = keyUnlessEmpty(values[text::helper]),
                                    .systemImage = formInputSymbol(input),
                                    .errorMessage = nonEmptyText(values[text::error]),
                                    .input = formInputConfiguration(input)}))
        .disabled(values[text::disabled]);
}

// The values are captured by copy because the closure outlives this call; textFieldScene is passed
// as a plain function and receives the finished field.
ui::View textFieldPreview(const InspectorValues& values) {
    return textInputPreview(
        values[text::value],
        [values](ui::Binding<std::string> binding) { return textFieldControl(std::move(binding), values); },
        textFieldScene);
}

std::string textFieldSnippet(const InspectorValues& values) {
    const FormInput input = values[text::input];
    std::optional<std::string> inputArgument;
    // The standard input is the one left unwritten, so inputArgument stays unset for it. With
    // e-mail chosen, the id "email" becomes the case name.
    if (input != FormInput::standard)
        inputArgument = "input: " + SwiftLiteral::enumCase(text::input.optionID(input), "standard");
    // The symbol is written for every input, the standard one included, because the preview also
    // sets it explicitly.
    return formsCall(
        "PelyxTextField",
        {string(values[text::label]), constantText("text", values[text::value]),
         labelledArgument("prompt", values[text::prompt]), labelledArgument("helper", values[text::helper]),
         "systemImage: " + string(formInputSymbol(input)), labelledArgument("errorMessage", values[text::error]),
         inputArgument},
        values[text::disabled]);
}

// --- pelyx-secure-field -------------------------------------------------------------------------

// Without a disabled state of its own: the field is always editable in the preview.
ui::View secureFieldControl(ui::Binding<std::string> binding, const InspectorValues& values) {
    // The lock symbol is fixed here and spelled out again in secureFieldSnippet; change both
    // together.
    return PelyxSecureField(ui::Text::localized(values[secure::label]), std::move(binding),
                            {.prompt = keyUnlessEmpty(values[secure::prompt]),
                             .helper = keyUnlessEmpty(values[secure::helper]),
                             .systemImage = "lock",
                             .content = values[secure::content],
                             .allowsReveal = values[secure::reveal],
                             .errorMessage = nonEmptyText(values[secure::error])});
}

// Takes the same route as the text field, differing just in its seed key, control and scene.
ui::View secureFieldPreview(const InspectorValues& values) {
    return textInputPreview(
        values[secure::value],
        [values](ui::Binding<std::string> binding) { return secureFieldControl(std::move(binding), values); },
        secureFieldScene);
}

std::string secureFieldSnippet(const InspectorValues& values) {
    // The snippet mentions the content only for a new password. The preview passes it in both
    // cases, so the two agree as long as the component's own default is the existing password.
    const bool isNew = values[secure::content] == PelyxSecureContent::newPassword;
    // The reveal argument follows the same pattern and appears only when switched on. The closing
    // false is the disabled flag, for which this field has no key.
    return formsCall(
        "PelyxSecureField",
        {string(values[secure::label]), constantText("text", values[secure::value]),
         labelledArgument("prompt", values[secure::prompt]), labelledArgument("helper", values[secure::helper]),
         "systemImage: \"lock\"", isNew ? std::optional<std::string>("content: .newPassword") : std::nullopt,
         values[secure::reveal] ? std::optional<std::string>("allowsReveal: true") : std::nullopt,
         labelledArgument("errorMessage", values[secure::error])},
        false);
}

// Calling a key with a value, as in input(FormInput::email), makes a preset entry for that key.
// The "Disabled" preset also fills in the sample name, so the field is shown disabled with content
// and not just with its prompt.
ComponentDescriptor textFieldDescriptor() {
    using namespace text;
    return ComponentDescriptor({
        .id = "pelyx-text-field",
        .fields = {label, value, prompt, helper, input, error, disabled},
        .variants =
            {
                {.id = "helper",
                 .title = StudioKey("With helper"),
                 .values = {label("E-mail"), prompt("ada@example.com"), helper("Only used to sign you in."),
                            input(FormInput::email)}},
                {.id = "error",
                 .title = StudioKey("Error"),
                 .values = {label("E-mail"), value("ada@"), input(FormInput::email),
                            error("Enter a valid e-mail address.")}},
                {.id = "disabled", .title = StudioKey("Disabled"), .values = {value(sampleFullName), disabled(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = textFieldPreview,
        .snippet = textFieldSnippet,
    });
}

// The "Error" preset clears the helper, whose default would otherwise apply next to the message,
// and its value "maple" has five characters, which fits the complaint about length. The "Reveal
// button" preset supplies a value so that there is something to reveal.
ComponentDescriptor secureFieldDescriptor() {
    using namespace secure;
    return ComponentDescriptor({
        .id = "pelyx-secure-field",
        .fields = {label, value, prompt, helper, content, reveal, error},
        .variants =
            {
                {.id = "reveal", .title = StudioKey("Reveal button"), .values = {reveal(true), value("tulip-mesa")}},
                {.id = "new",
                 .title = StudioKey("New password"),
                 .values = {label("New password"), content(PelyxSecureContent::newPassword), reveal(true)}},
                {.id = "error",
                 .title = StudioKey("Error"),
                 .values = {value("maple"), helper(""), error("This password is too short.")}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = secureFieldPreview,
        .snippet = secureFieldSnippet,
    });
}

}  // namespace
}  // namespace text_input_descriptors

namespace FormsDescriptors {

// The descriptor functions sit in an unnamed namespace and cannot be reached from other files;
// these two functions are the way in.
ComponentDescriptor textField() { return text_input_descriptors::textFieldDescriptor(); }

ComponentDescriptor secureField() { return text_input_descriptors::secureFieldDescriptor(); }

}  // namespace FormsDescriptors
