/*
 * Turns one theme into a group of menu items whose closures act on the shared model. The closures
 * hold their own copies of the theme or its identifier, so they still work after the view that
 * built the menu is gone. Results leave by two bindings: a theme put in one opens the editor, a
 * text put in the other is shown as an alert.
 */
#include "PelyxStudioKit/Views/Themes/ThemeActions.h"

#include "DODivadThemes/PelyxThemeSwiftExporter.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Stores/ThemeStoreError.h"
#include "PelyxStudioKit/Views/Code/StudioPasteboard.h"
#include "PelyxStudioKit/Views/Themes/ThemeShareMenu.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/View.h"

std::string ThemeActions::swiftSource(const PelyxTheme& theme) {
    return PelyxThemeSwiftExporter::export_(theme, swiftModule);
}

void ThemeActions::usePreviewTheme(StudioModel& model, const PelyxThemeID& id) {
    // The whole configuration is copied, changed in one field and set back, so the other preview
    // settings survive the change of theme.
    PreviewConfiguration preview = model.preview();
    preview.themeID = id;
    model.setPreview(std::move(preview));
}

ui::View ThemeActions::items() const {
    const bool isCustom = model->themes().isCustom(theme.id);
    auto use = [model = model, id = theme.id] { usePreviewTheme(*model, id); };
    auto edit = [editing = editing, theme = theme] { editing.set(theme); };
    // The store makes the copy first, and the editor is given that copy, not the original. On
    // failure the function returns before touching the editing binding.
    auto duplicate = [model = model, editing = editing, message = message, theme = theme] {
        auto copy = model->themes().duplicate(theme);
        if (!copy) {
            message.set(description(copy.error()));
            return;
        }
        editing.set(std::move(copy).value());
    };
    auto copySwift = [theme = theme] { StudioPasteboard::copy(swiftSource(theme)); };
    auto remove = [model = model, message = message, id = theme.id] {
        if (!model->themes().delete_(id)) {
            message.set(StudioL10n::text("The theme could not be deleted."));
            return;
        }
        // The preview is read at the moment of deletion, not when the menu was built. If it still
        // names the deleted theme it moves to "system"; otherwise it stays as it is.
        if (model->preview().themeID == id) usePreviewTheme(*model, "system");
    };
    return ui::Group({
        ui::Button(ui::Label(StudioL10n::text("Use in previews"), "checkmark.circle"), use),
        ui::when(isCustom, [&] { return ui::Button(ui::Label(StudioL10n::text("Edit"), "pencil"), edit); }),
        ui::Button(ui::Label(StudioL10n::text("Duplicate and edit"), "plus.square.on.square"), duplicate),
        ThemeShareMenu{.theme = theme},
        ui::Button(ui::Label(StudioL10n::text("Copy as Swift"), "swift"), copySwift),
        ui::when(isCustom,
                 [&] {
                     return ui::Button(ui::Label(StudioL10n::text("Delete"), "trash"), remove,
                                       ui::ButtonRole::destructive);
                 }),
    });
}
