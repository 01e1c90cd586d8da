/*
 * Places two controls side by side, each opening a popover of its own. Each pair shares one
 * boolean state: the control's action sets it to true, and the popover holds a binding to it,
 * through which closing can set it back. The two states are independent, so neither handler
 * affects the other popover.
 */
#include "DODivadExamples/PelyxPopoverExample.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadComponents/PelyxPopover.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxPopoverExample>);

PelyxPopoverExample::PelyxPopoverExample() : showsDetails_(false), showsHelp_(false) {}

ui::View PelyxPopoverExample::body(ui::Context& cx) const {
    // The handlers below capture these handles by value because they run after body has returned,
    // when a reference to a local would dangle. They set true rather than toggle, so a repeated
    // press does not close anything.
    const auto showsDetails = cx.state("showsDetails", showsDetails_);
    const auto showsHelp = cx.state("showsHelp", showsHelp_);

    // A short note keeps its bubble even where space is compact.
    const ui::View details =
        ui::View(PelyxIconButton{.systemImage = "info",
                                 .label = ui::Text::localized("Price details"),
                                 .action = [showsDetails] { showsDetails.set(true); }})
            .modifier(pelyxPopover(showsDetails.binding(),
                                   {.title = "Price details",
                                    .arrowEdge = ui::Edge::top,
                                    .compactAdaptation = PelyxPopoverAdaptation::popover},
                                   [] {
                                       // The padding comes before the frame, so it counts towards
                                       // the minimum width of 220.
                                       return ui::Text(ui::LocalizedStringKey{"Sample price, taxes included."})
                                           .padding()
                                           .frame({.minWidth = 220, .alignment = ui::Alignment::leading});
                                   }));
    // Longer help reads better as a sheet where space is compact.
    const ui::View help =
        ui::View(PelyxButton(ui::LocalizedStringKey{"Help"}, [showsHelp] { showsHelp.set(true); },
                             {.systemImage = "questionmark.circle"}))
            .modifier(pelyxPopover(
                showsHelp.binding(), {.title = "Help", .compactAdaptation = PelyxPopoverAdaptation::sheet}, [] {
                    // The unlimited width lets the text fill a wide sheet and start at its leading
                    // edge instead of sitting in the middle.
                    return ui::Text(ui::LocalizedStringKey{
                                        "On a compact width this popover becomes a sheet with a close button."})
                        .padding()
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
                }));

    return ui::HStack(24, {details, help}).padding();
}
