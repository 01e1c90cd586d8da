/*
 * Draws the centre's toasts as a column laid over the screen's content. Each pass reads the theme
 * and the reduced-motion setting, builds one view per toast and ties the column's animation to the
 * list of ids. The buttons call back into the centre, which changes its list. The placement
 * decides both where the column sits and which edge the toasts slide from.
 */
#include "DODivadComponents/PelyxToastHost.h"

#include "DODivadComponents/PelyxToastView.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadEffects/PelyxGroup.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Transition.h"

ui::View PelyxToastHostModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const double spacing = theme.spacing().xs;
    const ui::Transition transition = reduceMotion
                                          ? ui::Transition::opacity()
                                          : ui::Transition::move(edge(placement)).combined(ui::Transition::opacity());

    // Only the ids drive the animation: adding or removing a toast changes this list, while
    // replacing one under its id leaves it equal.
    std::vector<std::string> ids;
    for (const PelyxToast& toast : center->toasts()) ids.push_back(toast.id());

    // The button callbacks hold the centre weakly so that they do not keep it alive; once it is
    // gone, a press does nothing.
    const std::weak_ptr<PelyxToastCenter> weakCenter = center;
    ui::View toasts = ui::ForEach(center->toasts(), &PelyxToast::id, [weakCenter, transition](const PelyxToast& toast) {
        // The callbacks capture this copy, since they run later, when the toast passed by
        // reference may no longer exist.
        const std::string id = toast.id();
        return ui::View(PelyxToastView{.toast = toast,
                                       .onAction =
                                           [weakCenter, id] {
                                               if (auto center = weakCenter.lock()) center->performAction(id);
                                           },
                                       .onDismiss =
                                           [weakCenter, id] {
                                               if (auto center = weakCenter.lock()) center->dismiss(id);
                                           }})
            .transition(transition);
    });
    ui::View stack = ui::View(PelyxGroup(spacing, ui::VStack(ui::HorizontalAlignment::center, spacing, {toasts})))
                         .padding(theme.spacing().md)
                         .animation(theme.animation(PelyxMotionSpeed::standard, reduceMotion), ids);
    return content.environmentObject(center).overlay(stack, alignment(placement));
}

PelyxToastHostModifier pelyxToastHost(std::shared_ptr<PelyxToastCenter> center, PelyxToastPlacement placement) {
    return {.center = std::move(center), .placement = placement};
}
