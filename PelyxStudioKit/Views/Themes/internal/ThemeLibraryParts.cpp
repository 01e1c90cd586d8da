/*
 * Builds the pieces of the theme library screen and turns presses on them into changes of the
 * model or of the screen's state. Sections make cards from a list of themes and hand each card the
 * screen's bindings. The toolbar asks for a file or duplicates the preview theme in the store; a
 * duplicate goes to the editor binding and a refusal to the message binding. The recovery notice
 * chooses its wording by the kind of trouble and is removed by clearing it in the store.
 */
#include "PelyxStudioKit/Views/Themes/internal/ThemeLibraryParts.h"

#include <string>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Stores/ThemeStoreError.h"
#include "PelyxStudioKit/Views/Styling/StudioCard.h"
#include "PelyxStudioKit/Views/Themes/ThemeCard.h"
#include "PelyxStudioKit/Views/Themes/ThemesView.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"

namespace {

// Creates a theme named "My theme" from the preview theme (System when the preview theme is
// unknown) and opens it in the editor; a theme the store cannot save opens nothing and says why.
void createTheme(StudioModel& model, const ThemeLibraryParts::LibraryBindings& bindings) {
    ThemeStore& themes = model.themes();
    const PelyxTheme base = themes.theme(model.preview().themeID).value_or(PelyxTheme::system());
    // The store makes the copy first and the editor opens on what it returns, so the editor works
    // on a theme the library already holds.
    auto created = themes.duplicate(base, StudioL10n::text("My theme"));
    if (!created) {
        // Returning here leaves the editor binding untouched, so the alert is not joined by a
        // sheet.
        bindings.message.set(description(created.error()));
        return;
    }
    // Filling this binding is what presents the editor's sheet. The result is moved from, so it
    // must not be read after this line.
    bindings.editing.set(std::move(created).value());
}

// Names the copies, so the user can find the themes that were left out, and those saved before.
std::string partialReadingText(const ThemeStore::Notice& notice) {
    // The backup's name is optional and is read only inside this branch. With two names the text
    // uses numbered places, so a translation may mention them in another order: %1$@ is the
    // original file and %2$@ the backup, matching the order of the list.
    if (notice.backupCopy)
        return StudioL10n::format(
            "Some themes in your library could not be read and were left out. The original file was kept in the data "
            "folder as %1$@, and the library's last backup, which may hold your earlier themes, as %2$@.",
            {notice.file, *notice.backupCopy});
    return StudioL10n::format(
        "Some themes in your library could not be read and were left out. The original file was kept in the data "
        "folder as %@.",
        {notice.file});
}

// Every listed kind returns its own text except reset, which leaves the switch for the last line.
// That line also ends the function for a value outside the list, so a text is returned in any
// case. There is no default label, which lets a compiler warn when a new kind is not handled here.
std::string noticeText(const ThemeStore::Notice& notice) {
    switch (notice.kind) {
        case ThemeStore::Notice::Kind::recovered:
            return StudioL10n::text(
                "Your theme library was damaged. The last backup was restored and the damaged file was kept.");
        case ThemeStore::Notice::Kind::partial: return partialReadingText(notice);
        case ThemeStore::Notice::Kind::noBackup:
            return StudioL10n::text(
                "Your themes are saved, but without a backup copy: something that is not a file has "
                "the name of the library's backup in the data folder.");
        case ThemeStore::Notice::Kind::unreadable:
            return StudioL10n::text(
                "Your theme library could not be opened: the studio is not allowed to read its file. The file was "
                "left as it is; no theme can be saved until it can be read.");
        case ThemeStore::Notice::Kind::reset: break;
    }
    return StudioL10n::text("Your theme library was damaged and could not be restored. The damaged file was kept.");
}

}  // namespace

ui::View ThemeLibraryParts::recoveryNotice(const std::shared_ptr<StudioModel>& model,
                                           const ThemeStore::Notice& notice) {
    // The button captures the shared pointer, so the model is still there when it is pressed.
    // Clearing the notice empties the optional that the library screen tests, and without it the
    // screen leaves this card out when it is next built.
    return ui::VStack(ui::HorizontalAlignment::leading, 10,
                      {ui::Label(noticeText(notice), "exclamationmark.triangle"),
                       ui::Button(StudioL10n::text("OK"), [model] { model->themes().clearRecoveryNotice(); })
                           .buttonStyle(ui::BorderedButtonStyle{})})
        .padding(16)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .modifier(studioCard(20));
}

ui::View ThemeLibraryParts::section(const std::string& title, const std::vector<PelyxTheme>& themes,
                                    const std::shared_ptr<StudioModel>& model, const LibraryBindings& bindings) {
    // Cards are matched to themes by id, so ids must be unique within one list; a renamed theme
    // then keeps its card. The closure copies the model pointer and the bindings because a lazy
    // grid may build cards after this function has returned.
    ui::View cards = ui::ForEach(themes, &PelyxTheme::id, [model, bindings](const PelyxTheme& theme) {
        return ui::View(
            ThemeCard{.model = model, .theme = theme, .editing = bindings.editing, .message = bindings.message});
    });
    // The title is marked as a header so that assistive technology can move from section to
    // section. Columns and row spacing come from the screen's own definitions, which keeps the
    // grids of all sections aligned with one another.
    return ui::VStack(
        ui::HorizontalAlignment::leading, 12,
        {ui::Text(title)
             .font(ui::Font::title3.weight(ui::FontWeight::semibold))
             .accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
         ui::LazyVGrid(ThemesView::columns(), ui::HorizontalAlignment::leading, ThemesView::gridSpacing, {cards})});
}

ui::View ThemeLibraryParts::toolbarButtons(const std::shared_ptr<StudioModel>& model,
                                           const ui::Binding<bool>& importing, const LibraryBindings& bindings) {
    // The import button only raises the flag that opens the file dialog; reading the file and
    // reporting the result belong to the screen that owns the flag. The new theme button does its
    // whole work here, through the store.
    return ui::ToolbarItemGroup(
        ui::ToolbarItemPlacement::primaryAction,
        ui::Group({ui::Button(ui::Label(StudioL10n::text("Import theme"), "square.and.arrow.down"),
                              [importing] { importing.set(true); })
                       .accessibilityIdentifier("import-theme"),
                   ui::Button(ui::Label(StudioL10n::text("New theme"), "plus"), [model, bindings] {
                       createTheme(*model, bindings);
                   }).accessibilityIdentifier("new-theme")}));
}
