/*
 * Opens three kinds of dialog from three buttons and reports the last choice as text. One optional
 * alert state decides which dialog is up: a press stores a newly built alert in it, and the
 * modifier on the whole stack receives its binding. Choices travel the other way, through a
 * callback that the dialog's buttons carry and that writes the outcome state.
 */
#include "DODivadExamples/PelyxAlertExample.h"

#include <functional>

#include "DODivadComponents/PelyxAlertModifier.h"
#include "DODivadComponents/PelyxButton.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxAlertExample>);

namespace {

using Outcome = std::function<void(std::string)>;

// Each dialog is made anew for every press, so it carries a fresh identity; the kit adds its
// own OK button to the first and a cancel button to the confirmation.
PelyxAlert informationAlert() { return PelyxAlert("Export finished", "The sample file was written to Documents."); }

// Each button holds its own copy of the callback, since it is pressed long after this function has
// returned.
PelyxAlert unsavedChangesAlert(const Outcome& choose) {
    return PelyxAlert(
        "Save changes?", "Your edits to \u201CBudget 2027\u201D will be lost otherwise.", PelyxAlertStyle::alert,
        {PelyxAlertButton("Save", PelyxAlertButtonRole::default_, [choose] { choose("Saved"); }),
         PelyxAlertButton("Discard", PelyxAlertButtonRole::destructive, [choose] { choose("Discarded"); }),
         PelyxAlertButton(PelyxL10n::string(PelyxL10n::Key::cancel), PelyxAlertButtonRole::cancel,
                          [choose] { choose("Cancelled"); })});
}

// The callback goes to the delete button alone, so closing the dialog any other way leaves the
// previous outcome on screen.
PelyxAlert deleteConfirmation(const Outcome& choose) {
    return PelyxAlert(
        "Delete this draft?", "This cannot be undone.", PelyxAlertStyle::confirmation,
        {PelyxAlertButton("Delete draft", PelyxAlertButtonRole::destructive, [choose] { choose("Deleted"); })});
}

}  // namespace

PelyxAlertExample::PelyxAlertExample() : outcome_("Nothing chosen yet") {}

ui::View PelyxAlertExample::body(ui::Context& cx) const {
    // Empty means no dialog. As the three buttons share this one state, storing an alert replaces
    // whatever was there.
    const auto alert = cx.state("alert", alert_);
    const auto outcome = cx.state("outcome", outcome_);
    // Captures the state handle by value, so a choice made after this evaluation still reaches the
    // outcome.
    const Outcome choose = [outcome](std::string text) { outcome.set(std::move(text)); };

    return ui::VStack(
               ui::HorizontalAlignment::center, 16,
               {
                   PelyxButton(ui::LocalizedStringKey{"Show information"}, [alert] { alert.set(informationAlert()); }),
                   PelyxButton(ui::LocalizedStringKey{"Unsaved changes\u2026"},
                               [alert, choose] { alert.set(unsavedChangesAlert(choose)); }),
                   PelyxButton(ui::LocalizedStringKey{"Delete draft\u2026"},
                               [alert, choose] { alert.set(deleteConfirmation(choose)); },
                               {.systemImage = "trash", .role = ui::ButtonRole::destructive}),
                   ui::Text(outcome.get()).font(ui::Font::callout).foregroundStyle(ui::ShapeStyle::secondary),
               })
        .padding()
        .modifier(pelyxAlert(alert.binding()));
}
