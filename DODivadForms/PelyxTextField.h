#pragma once

#include <optional>
#include <string>

#include "DODivadForms/PelyxFieldValidation.h"
#include "DODivadForms/PelyxTextInputConfiguration.h"
#include "DODivadForms/PelyxValidationTrigger.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The options of PelyxTextField (designated initialisers at the call site).
struct PelyxTextFieldOptions {
    std::optional<ui::Text> prompt;
    std::optional<ui::Text> helper;
    std::optional<std::string> systemImage;
    PelyxFieldValidation validation;
    PelyxValidationTrigger trigger = PelyxValidationTrigger::afterEditing;
    std::optional<std::string> errorMessage;
    std::optional<std::string> successMessage;
    PelyxTextInputConfiguration input = PelyxTextInputConfiguration::standard();
    std::optional<ui::Binding<bool>> focus;

    friend bool operator==(const PelyxTextFieldOptions&, const PelyxTextFieldOptions&) = default;
};

// The kit's single-line text field: a label above (with "*" when a rule requires the
// field), the field on the kit's surface with an optional leading symbol, and a message row
// for the error, the success message or the helper.
//
//   PelyxTextField(ui::Text::localized("Email"), email,
//                  {.prompt = ui::Text("name@example.com"),
//                   .validation = PelyxFieldValidation({PelyxFieldRule::required(), isEmailRule}),
//                   .input = PelyxTextInputConfiguration::email()})
//
// The error shown is the validation's displayed message: a non-empty `errorMessage` always,
// else the first failing rule's message at once (`always`), once the user has finished
// editing by leaving the field or pressing Return (`afterEditing`, the default), or never.
// The success message shows whenever no error does. Messages are shown verbatim; the label,
// prompt and helper are texts (ui::Text::localized for a key). Focus is the field's own,
// unless the owner passes a `focus` binding: setting it focuses or blurs the field, and a
// blur by the owner also finishes editing. A disabled environment dims it and blocks typing.
class PelyxTextField : public ui::Component<PelyxTextField> {
public:
    using Options = PelyxTextFieldOptions;

    PelyxTextField(ui::Text label, ui::Binding<std::string> text, Options options = {});

    ui::View body(ui::Context& cx) const;

    // A field equal to the one shown before is not evaluated again (see ui::Binding for when
    // two bindings are equal).
    bool operator==(const PelyxTextField&) const = default;

private:
    ui::Text label_;
    ui::Binding<std::string> text_;
    Options options_;
};
