/*
 * Provides the shared steps for turning a platform text field into a kit field: stripping its own
 * look, applying input traits and focus, and recording when editing has finished.
 */
#include "DODivadForms/internal/FieldEntry.h"

#include "DODivadForms/PelyxTextInputModifier.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Text.h"

namespace forms_internal {

ui::View plainEntry(ui::View platformField, const PelyxTextInputConfiguration& input,
                    const ui::FocusState<bool>& focus) {
    return platformField.textFieldStyle(ui::TextFieldStyle::plain)
        .labelsHidden()
        .modifier(PelyxTextInputModifier{.configuration = input})
        .focused(focus);
}

ui::View finishesEditing(ui::View field, bool isFocused, const ui::FocusState<bool>&,
                         const ui::State<bool>& hasFinished) {
    return field
        .onChange<bool>(isFocused,
                        [hasFinished](const bool& was, const bool& is) {
                            // Both values are checked so that only losing focus counts; gaining it
                            // must not mark a field finished before the user has typed. Return
                            // sets the flag separately, even if focus stays.
                            if (was && !is) hasFinished.set(true);
                        })
        .onSubmit([hasFinished] { hasFinished.set(true); });
}

ui::Text promptOrEmpty(const std::optional<ui::Text>& prompt) { return prompt.value_or(ui::Text(std::string())); }

}  // namespace forms_internal
