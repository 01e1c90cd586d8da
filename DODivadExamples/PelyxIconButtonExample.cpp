/*
 * Puts four icon buttons in a padded row, each with a different mix of variant, role and size.
 * Only the favourite button has an effect when pressed; the other three carry empty actions.
 * Options a button doesn't name keep the defaults of PelyxIconButton.
 */
#include "DODivadExamples/PelyxIconButtonExample.h"

#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxIconButtonExample>);

PelyxIconButtonExample::PelyxIconButtonExample() : isFavourite_(false) {}

ui::View PelyxIconButtonExample::body(ui::Context& cx) const {
    const auto isFavourite = cx.state("isFavourite", isFavourite_);
    // Read once so that the star and its label agree within one pass. The press action asks the
    // state handle again instead of using this copy, so it flips the value held at the time of the
    // press: false becomes true, and the next press turns it back.
    const bool favourite = isFavourite.get();

    return ui::HStack(
               16,
               {
                   PelyxIconButton{
                       .systemImage = "square.and.arrow.up", .label = ui::Text::localized("Share"), .action = [] {}},
                   PelyxIconButton{
                       .systemImage = favourite ? "star.fill" : "star",
                       .label = ui::Text::localized(favourite ? "Remove from favourites" : "Add to favourites"),
                       .variant = PelyxButtonVariant::prominent,
                       .action = [isFavourite] { isFavourite.set(!isFavourite.get()); }},
                   PelyxIconButton{.systemImage = "trash",
                                   .label = ui::Text::localized("Delete"),
                                   .role = ui::ButtonRole::destructive,
                                   .size = PelyxControlSize::small,
                                   .action = [] {}},
                   PelyxIconButton{.systemImage = "ellipsis",
                                   .label = ui::Text::localized("More"),
                                   .size = PelyxControlSize::large,
                                   .action = [] {}},
               })
        .padding();
}
