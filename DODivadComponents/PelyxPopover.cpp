/*
 * Hands a binding and a content builder to the platform's popover, deferring the chrome and its
 * title lookup to the closure given to the platform.
 */
#include "DODivadComponents/PelyxPopover.h"

#include "DODivadComponents/internal/PelyxLocalizedText.h"
#include "Platform/UI/Presentations/Popover.h"

ui::View PelyxPopoverModifier::body(ui::Context&, ui::View presenter) const {
    // The closure copies the options and the content builder instead of capturing `this`, so it
    // stays valid after the modifier is gone.
    return presenter.popover(
        isPresented, options.attachmentAnchor, options.arrowEdge, [options = options, content = content] {
            return ui::View(PelyxPopoverChrome{.title = pelyx_components::localizedText(options.title),
                                               .adaptation = options.compactAdaptation,
                                               .content = content()});
        });
}

PelyxPopoverModifier pelyxPopover(ui::Binding<bool> isPresented, PelyxPopoverOptions options,
                                  std::function<ui::View()> content) {
    return {.isPresented = std::move(isPresented), .options = std::move(options), .content = std::move(content)};
}

PelyxPopoverModifier pelyxPopover(ui::Binding<bool> isPresented, std::function<ui::View()> content) {
    return pelyxPopover(std::move(isPresented), PelyxPopoverOptions{}, std::move(content));
}
