#pragma once

#include <optional>
#include <string>

#include "DODivadForms/PelyxFieldValidation.h"
#include "DODivadForms/PelyxSecureFieldReveal.h"
#include "DODivadForms/PelyxValidationTrigger.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The options of PelyxSecureField (designated initialisers at the call site).
struct PelyxSecureFieldOptions {
    std::optional<ui::Text> prompt;
    std::optional<ui::Text> helper;
    std::optional<std::string> systemImage;
    PelyxSecureContent content = PelyxSecureContent::password;
    bool allowsReveal = false;
    PelyxFieldValidation validation;
    PelyxValidationTrigger trigger = PelyxValidationTrigger::afterEditing;
    std::optional<std::string> errorMessage;
};

// The kit's password field: the text field's frame (label, surface, validation message)
// around a secure entry, with an optional button that reveals the typed text.
//
//   PelyxSecureField(ui::Text::localized("Password"), password,
//                    {.content = PelyxSecureContent::newPassword, .allowsReveal = true,
//                     .validation = PelyxFieldValidation({PelyxFieldRule::minLength(12)})})
//
// The text is a secret: it is never copied or cut to the clipboard, never spoken as a value
// (assistive technologies hear bullets), never logged, and input methods are told it is
// sensitive (no prediction, completion or memory). Revealing only switches how it is drawn,
// keeps the focus where it was, and is ignored while the field is disabled. Rule messages
// follow the trigger as in PelyxTextField; there is no success message and no owner focus.
class PelyxSecureField : public ui::Component<PelyxSecureField> {
public:
    using Options = PelyxSecureFieldOptions;

    PelyxSecureField(ui::Text label, ui::Binding<std::string> text, Options options = {});

    ui::View body(ui::Context& cx) const;

private:
    ui::Text label_;
    ui::Binding<std::string> text_;
    Options options_;
};
