#include "DODivadComponents/PelyxSheet.h"

ui::View pelyxSheetChrome(const PelyxSheetOptions& options, ui::View content)
{
    return PelyxSheetChrome{.title = options.title ? std::optional(ui::Text::localized(*options.title)) : std::nullopt,
                            .configuration = options.configuration,
                            .content = std::move(content)};
}

PelyxSheetModifier pelyxSheet(ui::Binding<bool> isPresented, PelyxSheetOptions options, std::function<ui::View()> content)
{
    return {.present = [isPresented = std::move(isPresented), options = std::move(options),
                        content = std::move(content)](const ui::View& presenter) {
        return presenter.sheet(isPresented, options.onDismiss, [options, content] { return pelyxSheetChrome(options, content()); });
    }};
}

PelyxSheetModifier pelyxSheet(ui::Binding<bool> isPresented, std::function<ui::View()> content)
{
    return pelyxSheet(std::move(isPresented), PelyxSheetOptions{}, std::move(content));
}
