/*
 * Builds a column of three password fields and a line that counts the characters of the new
 * password. Each field edits its own state through a binding, and body derives the count and the
 * PIN's error from those states on each build. The first two fields are judged by validation
 * rules, while the PIN has none and gets its error message directly.
 */
#include "DODivadExamples/PelyxSecureFieldExample.h"

#include <optional>
#include <string>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleColumn.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxFieldRule.h"
#include "DODivadForms/PelyxFieldValidation.h"
#include "DODivadForms/PelyxSecureField.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxSecureFieldExample>);

using example_texts::key;

PelyxSecureFieldExample::PelyxSecureFieldExample() = default;

ui::View PelyxSecureFieldExample::body(ui::Context& cx) const {
    const auto current = cx.state("current", current_);
    // The state's key is "new", but the variable needs another name because new is a C++ keyword.
    const auto fresh = cx.state("new", new_);
    const auto pin = cx.state("pin", pin_);
    // Characters as the user sees them: a combined emoji counts once.
    const auto length = static_cast<long long>(fnd::graphemeCount(fresh.get()));

    // An empty PIN gives no message, while a single digit is enough to show the rejection. An
    // eight-letter new password breaks the minimum of 12 while the line below reads 8. That count
    // is a long long because the format's %lld expects one.
    return exampleColumn(
        20,
        {
            PelyxSecureField(key("Current password"), current.binding(),
                             {.validation = PelyxFieldValidation({PelyxFieldRule::required()})}),
            PelyxSecureField(
                key("New password"), fresh.binding(),
                {.prompt = key("At least 12 characters"),
                 .helper = key("Use a phrase you can remember."),
                 .content = PelyxSecureContent::newPassword,
                 .allowsReveal = true,
                 .validation = PelyxFieldValidation({PelyxFieldRule::required(), PelyxFieldRule::minLength(12)}),
                 .trigger = PelyxValidationTrigger::always}),
            PelyxSecureField(
                key("Device PIN"), pin.binding(),
                {.allowsReveal = true,
                 .validation = PelyxFieldValidation::none(),
                 // Nothing is compared: the demo turns every PIN down.
                 .errorMessage = pin.get().empty() ? std::nullopt
                                                   : std::optional<std::string>("Demo: this PIN is always rejected.")}),
            ui::View(ui::localizedFormat("New password length: %lld", {length}))
                .font(ui::Font::callout)
                .foregroundStyle(ui::ShapeStyle::secondary),
        });
}
