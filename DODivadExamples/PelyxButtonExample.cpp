/*
 * Shows buttons that work on two states, a loading flag and a count. Saving changes both, while
 * the others change one or neither, so the flag and the count can be cleared independently. The
 * current values feed back into the look of the save button and the label of the reset button.
 */
#include "DODivadExamples/PelyxButtonExample.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxButtonExample>);

PelyxButtonExample::PelyxButtonExample() : isSaving_(false), saveCount_(0) {}

ui::View PelyxButtonExample::body(ui::Context& cx) const {
    const auto isSaving = cx.state("isSaving", isSaving_);
    const auto saveCount = cx.state("saveCount", saveCount_);
    const auto key = [](const char* text) { return ui::LocalizedStringKey{text}; };

    // Saving has no end of its own: the button stays loading until "Reset" clears it.
    const ui::View save = PelyxButton(
        key("Save changes"),
        [isSaving, saveCount] {
            // Counts the save at the moment of the press; no later completion is awaited.
            isSaving.set(true);
            saveCount.set(saveCount.get() + 1);
        },
        {.systemImage = "checkmark", .variant = PelyxButtonVariant::prominent, .isLoading = isSaving.get()});
    // Raises the same count as saving, but never touches the loading flag.
    const ui::View duplicate = PelyxButton(key("Duplicate"), [saveCount] { saveCount.set(saveCount.get() + 1); },
                                           {.systemImage = "plus.square.on.square"});
    const ui::View deleteDraft = PelyxButton(key("Delete draft"), [saveCount] { saveCount.set(0); },
                                             {.systemImage = "trash", .role = ui::ButtonRole::destructive});
    const ui::View unavailable =
        ui::View(PelyxButton(key("Unavailable"), [] {}, {.size = PelyxControlSize::small})).disabled();
    // The count is a 64-bit integer, as %lld expects.
    const ui::View resetLabel = ui::VStack(
        {ui::Text(key("Reset")), ui::localizedFormat("Saved %lld times", {saveCount.get()}).font(ui::Font::caption)});
    // Ends the loading and leaves the count as it is.
    const ui::View reset =
        PelyxButton([isSaving] { isSaving.set(false); }, resetLabel, {.size = PelyxControlSize::large});

    return ui::VStack(16, {save, duplicate, deleteDraft, unavailable, reset}).padding();
}
