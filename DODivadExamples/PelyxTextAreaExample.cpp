/*
 * Lays out four text areas in a column, three of them bound to the component's state and the last
 * to a constant. Edits go through the bindings into the state, and body works out from the current
 * feedback whether to pass an error message.
 */
#include "DODivadExamples/PelyxTextAreaExample.h"

#include <optional>
#include <string>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleColumn.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxTextArea.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxTextAreaExample>);

namespace {

using example_texts::key;

// Feedback shorter than this many characters is refused.
constexpr std::size_t feedbackMinimum = 20;

}  // namespace

// The bio's last emoji carries a variation selector: 45 bytes, 33 characters.
PelyxTextAreaExample::PelyxTextAreaExample()
    : notes_(), bio_("Hiking \U0001F97E, bread \U0001F35E and old maps \U0001F5FA\uFE0F."), feedback_("Too short") {}

ui::View PelyxTextAreaExample::body(ui::Context& cx) const {
    const auto notes = cx.state("notes", notes_);
    // At 33 of the 40 characters allowed, the starting bio leaves room for 7 more.
    const auto bio = cx.state("bio", bio_);
    const auto feedback = cx.state("feedback", feedback_);
    // Counts characters as a reader sees them, so an emoji with its variation selector is one.
    // “Too short” has 9 and gets the error from the start; 19 still would, 20 does not. The
    // message text spells out its 20 separately and has to change together with feedbackMinimum.
    const bool isFeedbackShort = fnd::graphemeCount(feedback.get()) < feedbackMinimum;

    return exampleColumn(
        20, {
                PelyxTextArea(key("Notes"), notes.binding(),
                              {.placeholder = "Anything the team should know before the visit",
                               .helper = key("Visible to your team only."),
                               .minHeight = 96}),
                PelyxTextArea(key("Short bio"), bio.binding(), {.limit = 40, .minHeight = 96}),
                PelyxTextArea(key("Feedback"), feedback.binding(),
                              {.showsCounter = true,
                               .minHeight = 72,
                               .errorMessage = isFeedbackShort
                                                   ? std::optional<std::string>("Please write at least 20 characters.")
                                                   : std::nullopt}),
                ui::View(PelyxTextArea(key("Archived comment"),
                                       ui::Binding<std::string>::constant("This comment can no longer be edited."),
                                       {.minHeight = 96}))
                    .disabled(true),
            });
}
