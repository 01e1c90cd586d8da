/*
 * Builds a single-line field whose look follows from its validation result and focus. The body
 * first settles the error, success and status, then wraps the platform field from the inside out:
 * plain entry, tracking of finished editing, surface, optional focus link and scaffold. The
 * finished flag lives in view state: the tracking step sets it, and a later evaluation reads it
 * when choosing the error to display.
 */
#include "DODivadForms/PelyxTextField.h"

#include "DODivadForms/PelyxFieldChrome.h"
#include "DODivadForms/PelyxFieldScaffold.h"
#include "DODivadForms/PelyxFieldSurfaceModifier.h"
#include "DODivadForms/internal/FieldEntry.h"
#include "Platform/UI/Controls/TextField.h"

PelyxTextField::PelyxTextField(ui::Text label, ui::Binding<std::string> text, Options options)
    : label_(std::move(label)), text_(std::move(text)), options_(std::move(options)) {}

ui::View PelyxTextField::body(ui::Context& cx) const {
    const ui::FocusState<bool> focus = cx.focusState("focus");
    const ui::State<bool> hasFinishedEditing = cx.state<bool>("hasFinishedEditing", false);
    const std::string text = text_.get();
    const bool isRequired = options_.validation.isRequired();

    const std::optional<std::string> error =
        options_.validation.displayedMessage(text, options_.trigger, hasFinishedEditing.get(), options_.errorMessage);
    // An error suppresses the success message, so the scaffold does not receive both. Presence is
    // what counts: with no error, even an empty success message gives the success status.
    const std::optional<std::string> success = error ? std::nullopt : options_.successMessage;
    const PelyxFieldStatus status = error     ? PelyxFieldStatus::error
                                    : success ? PelyxFieldStatus::success
                                              : PelyxFieldStatus::normal;

    ui::View field =
        forms_internal::plainEntry(ui::TextField(pelyxFieldAccessibilityLabel(label_.plainText(), isRequired), text_,
                                                 forms_internal::promptOrEmpty(options_.prompt)),
                                   options_.input, focus);
    field = forms_internal::finishesEditing(field, focus.get(), focus, hasFinishedEditing)
                .modifier(PelyxFieldSurfaceModifier{
                    .isFocused = focus.get(), .status = status, .systemImage = options_.systemImage});

    // The initial run applies the owner's current value, so a binding that is already true focuses
    // the field from the start.
    if (const auto& external = options_.focus) {
        // The owner's focus binding and the field's own focus follow each other.
        field =
            field
                .onChange<bool>(
                    external->get(), [focus](const bool&, const bool& wanted) { focus.set(wanted); }, /*initial=*/true)
                .onChange<bool>(focus.get(), [external = *external](const bool&, const bool& is) {
                    // The comparison stops an echo: when the owner sets true and the field gains
                    // focus, the binding already holds true and is not written again.
                    if (external.get() != is) external.set(is);
                });
    }
    return PelyxFieldScaffold{.label = label_,
                              .isRequired = isRequired,
                              .helper = options_.helper,
                              .error = error,
                              .success = success,
                              .field = field};
}
