/*
 * Applies a platform picker style and the theme's tint to a picker built elsewhere. The theme is
 * resolved first, because its platform decides which style a presentation can become.
 */
#include "DODivadForms/PelyxPicker.h"

#include "DODivadThemes/PelyxThemed.h"

namespace {

ui::PickerStyle pickerStyle(PelyxPickerResolvedPresentation presentation) {
    switch (presentation) {
        // Leaves the switch for the shared final return, which also catches a value outside the
        // enumerators.
        case PelyxPickerResolvedPresentation::menu: break;
        case PelyxPickerResolvedPresentation::wheel: return ui::PickerStyle::wheel;
        case PelyxPickerResolvedPresentation::inline_: return ui::PickerStyle::inline_;
        case PelyxPickerResolvedPresentation::radioGroup: return ui::PickerStyle::radioGroup;
    }
    return ui::PickerStyle::menu;
}

}  // namespace

ui::View pelyxStyledPicker(ui::Context& cx, ui::View picker, PelyxPickerPresentation presentation) {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    return picker.pickerStyle(pickerStyle(resolved(presentation, theme.platform())))
        .tint(theme.color(PelyxColorToken::primary));
}
