/*
 * Shows four text fields and a button that moves the focus to the email field. Each field edits a
 * value in the component's state through a binding and receives its rules as a validation object.
 * The focus is state as well: submitting the name and pressing the button both set the flag that
 * the email field is bound to. The error for a user name already in use is worked out in body,
 * apart from the field's rules.
 */
#include "DODivadExamples/PelyxTextFieldExample.h"

#include <optional>
#include <string>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleColumn.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxFieldRule.h"
#include "DODivadForms/PelyxFieldValidation.h"
#include "DODivadForms/PelyxTextField.h"
#include "DODivadForms/PelyxTextInputConfiguration.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxTextFieldExample>);

namespace {

using example_texts::key;

// The sample person of the prompts; the address lies in a domain reserved for examples.
constexpr const char* sampleName = "Mira Okafor";
// Serves both as the email field's prompt and as the example in the rule's message, so the two
// agree.
constexpr const char* sampleAddress = "mira.okafor@example.com";
// The one user name the simulated directory already holds (compared exactly).
constexpr const char* takenHandle = "taken";

// An address needs an at sign and a full stop, wherever they stand; an empty text is left to
// the required rule.
PelyxFieldRule looksLikeAnAddress() {
    return PelyxFieldRule::predicate(
        std::string("Enter an address such as ") + sampleAddress, [](const std::string& text) {
            return text.find('@') != std::string::npos && text.find('.') != std::string::npos;
        });
}

}  // namespace

// The user name starts as the taken one, so its error is there from the first display.
PelyxTextFieldExample::PelyxTextFieldExample()
    : name_(), email_(), handle_(takenHandle), locked_("Read-only value"), emailFocused_(false) {}

ui::View PelyxTextFieldExample::body(ui::Context& cx) const {
    const auto name = cx.state("name", name_);
    const auto email = cx.state("email", email_);
    // Holds a std::string, so the comparison with takenHandle below goes by characters, not
    // pointers: “taken” gets the error, “Taken” does not. With 5 characters it is within the limit
    // of 12, so the message comes from that comparison and not from the length rule.
    const auto handle = cx.state("handle", handle_);
    const auto locked = cx.state("locked", locked_);
    const auto emailFocused = cx.state("emailFocused", emailFocused_);
    // One action for the name field's submit and for the button. It holds a copy of the state
    // handle, because it runs after body has returned.
    const auto focusEmail = [emailFocused] { emailFocused.set(true); };

    return exampleColumn(
        20, {
                ui::View(PelyxTextField(key("Full name"), name.binding(),
                                        {.prompt = key(sampleName),
                                         .validation = PelyxFieldValidation(
                                             {PelyxFieldRule::required(), PelyxFieldRule::minLength(2)}),
                                         .input = PelyxTextInputConfiguration::name()}))
                    .onSubmit(focusEmail),
                PelyxTextField(key("Email"), email.binding(),
                               {.prompt = key(sampleAddress),
                                .helper = key("Used only for the receipt."),
                                .systemImage = "envelope",
                                .validation = PelyxFieldValidation({PelyxFieldRule::required(), looksLikeAnAddress()}),
                                .input = PelyxTextInputConfiguration::email(),
                                .focus = emailFocused.binding()}),
                PelyxTextField(key("Username"), handle.binding(),
                               {.validation = PelyxFieldValidation({PelyxFieldRule::maxLength(12)}),
                                .trigger = PelyxValidationTrigger::always,
                                .errorMessage = handle.get() == takenHandle
                                                    ? std::optional<std::string>("This username is already taken.")
                                                    : std::nullopt,
                                .input = PelyxTextInputConfiguration::username()}),
                ui::View(PelyxTextField(key("Account"), locked.binding(), {.validation = PelyxFieldValidation::none()}))
                    .disabled(true),
                ui::Button(key("Focus the email field"), focusEmail),
            });
}
