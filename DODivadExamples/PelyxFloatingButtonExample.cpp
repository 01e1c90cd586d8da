/*
 * Shows a switch, a list of notes and a floating button laid over them, all driven by two state
 * values. The members only supply the starting values given to cx.state. The button's action and
 * the switch write through the state handles, and body builds the rows and the button's extended
 * look from what those handles hold.
 */
#include "DODivadExamples/PelyxFloatingButtonExample.h"

#include "DODivadComponents/PelyxFloatingButton.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxFloatingButtonExample>);

PelyxFloatingButtonExample::PelyxFloatingButtonExample()
    : notes_{"Groceries", "Reading list", "Trip ideas"}, isExtended_(true) {}

ui::View PelyxFloatingButtonExample::body(ui::Context& cx) const {
    const auto notes = cx.state("notes", notes_);
    const auto isExtended = cx.state("isExtended", isExtended_);

    // Notes are only ever appended, each numbered one past the count before it, so no two
    // rows share a text (their identity).
    const auto addNote = [notes] {
        // Edits a copy and stores the whole list again through set. The number is worked out
        // before the push: with the three starting notes size() is 3, so the first added row reads
        // "Note 4".
        std::vector<std::string> next = notes.get();
        next.push_back("Note " + std::to_string(next.size() + 1));
        notes.set(next);
    };
    const ui::View list = ui::List(ui::Group({
        ui::Toggle(ui::Text(ui::LocalizedStringKey{"Show title"}), isExtended.binding()),
        ui::ForEach(
            notes.get(), [](const std::string& note) { return note; },
            [](const std::string& note) { return ui::Text(note); }),
    }));
    return list.frame({.minHeight = 280})
        .modifier(
            pelyxFloatingButton(ui::Text::localized("New note"), "plus", addNote,
                                {.position = PelyxFloatingPosition::bottomTrailing, .isExtended = isExtended.get()}));
}
