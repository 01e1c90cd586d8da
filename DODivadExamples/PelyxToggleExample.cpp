/*
 * Lays out four toggles in one column, each bound to its own boolean state. The values set in the
 * constructor seed that state in body, and the toggles write through bindings from then on, so the
 * members themselves keep their starting values.
 */
#include "DODivadExamples/PelyxToggleExample.h"

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleColumn.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxToggle.h"
#include "DODivadForms/PelyxToggleAppearance.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxToggleExample>);

using example_texts::key;

PelyxToggleExample::PelyxToggleExample() : notifications_(true), summary_(false), analytics_(false), terms_(false) {}

ui::View PelyxToggleExample::body(ui::Context& cx) const {
    const auto notifications = cx.state("notifications", notifications_);
    const auto summary = cx.state("summary", summary_);
    const auto analytics = cx.state("analytics", analytics_);
    const auto terms = cx.state("terms", terms_);

    // The statistics toggle alone is wrapped in a View, because disabled is applied to the view
    // from outside rather than passed as an option; its binding still supplies the stored value.
    return exampleColumn(
        20,
        {
            PelyxToggle(key("Notifications"), notifications.binding()),
            PelyxToggle(key("Weekly summary"), summary.binding(),
                        {.description = key("A digest every Monday morning with the activity of the previous week, "
                                            "sent to the address of your account."),
                         .systemImage = "envelope"}),
            ui::View(PelyxToggle(key("Share usage statistics"), analytics.binding(),
                                 {.description = key("Managed by your organisation.")}))
                .disabled(true),
            PelyxToggle(key("I accept the terms"), terms.binding(), {.appearance = PelyxToggleAppearance::checkbox}),
        });
}
