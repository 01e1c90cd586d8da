#pragma once

#include "DODivadForms/PelyxTextInputConfiguration.h"
#include "Platform/UI/FocusState.h"
#include "Platform/UI/State.h"
#include "Platform/UI/View.h"

namespace forms_internal {

// A bare platform text field as the kit's fields use it: no border or visible label of its
// own, the input configuration applied, focused through `focus`.
ui::View plainEntry(ui::View platformField, const PelyxTextInputConfiguration& input,
                    const ui::FocusState<bool>& focus);

// Marks editing finished (for validation shown after editing) when focus leaves the field or
// the user presses Return in it; nothing sets it back.
ui::View finishesEditing(ui::View field, bool isFocused, const ui::FocusState<bool>& focus,
                         const ui::State<bool>& hasFinished);

// The prompt of a platform field: the given one, else an empty text (so the field never
// shows its spoken label as a placeholder).
ui::Text promptOrEmpty(const std::optional<ui::Text>& prompt);

}  // namespace forms_internal
