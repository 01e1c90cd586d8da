/*
 * Packs the binding, options and content builder into one closure that applies the platform's
 * sheet, with the title lookup and chrome put off until the sheet's content is built.
 */
#include "DODivadComponents/PelyxSheet.h"

#include "DODivadComponents/internal/PelyxLocalizedText.h"

ui::View pelyxSheetChrome(const PelyxSheetOptions& options, ui::View content) {
    return PelyxSheetChrome{.title = pelyx_components::localizedText(options.title),
                            .configuration = options.configuration,
                            .content = std::move(content)};
}

PelyxSheetModifier pelyxSheet(ui::Binding<bool> isPresented, PelyxSheetOptions options,
                              std::function<ui::View()> content) {
    // Everything is captured by value, so the modifier owns what it needs after this call returns.
    return {.present = [isPresented = std::move(isPresented), options = std::move(options),
                        content = std::move(content)](const ui::View& presenter) {
        return presenter.sheet(isPresented, options.onDismiss,
                               [options, content] { return pelyxSheetChrome(options, content()); });
    }};
}

PelyxSheetModifier pelyxSheet(ui::Binding<bool> isPresented, std::function<ui::View()> content) {
    return pelyxSheet(std::move(isPresented), PelyxSheetOptions{}, std::move(content));
}
