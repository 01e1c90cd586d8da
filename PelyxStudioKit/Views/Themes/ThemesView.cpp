/*
 * Builds a scrolling library of theme cards and the dialogs that act on it. Three pieces of view
 * state drive those dialogs: the theme being edited, whether the file dialog is open, and the
 * alert's text. Cards and toolbar buttons write to them through bindings, and the sheet, the file
 * dialog and the alert open or close in answer. The themes themselves stay in the model's store,
 * which an import changes before the result is reported.
 */
#include "PelyxStudioKit/Views/Themes/ThemesView.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Themes/ThemeFile.h"
#include "PelyxStudioKit/Themes/ThemeImport.h"
#include "PelyxStudioKit/Views/ThemeEditor/ThemeEditorView.h"
#include "PelyxStudioKit/Views/Themes/ThemeActions.h"
#include "PelyxStudioKit/Views/Themes/internal/ThemeLibraryParts.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Presentations/Alert.h"
#include "Platform/UI/Presentations/FileDialogs.h"
#include "Platform/UI/Presentations/Sheet.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

using Bindings = ThemeLibraryParts::LibraryBindings;

// The caption belongs to the grid above it, so both sit in a stack of their own with 8 points
// between them instead of the 26 that separate the library's blocks.
ui::View examplesBlock(const std::shared_ptr<StudioModel>& model, const Bindings& bindings) {
    return ui::VStack(
        ui::HorizontalAlignment::leading, 8,
        {ThemeLibraryParts::section(StudioL10n::text("Examples"), PelyxTheme::examples(), model, bindings),
         ui::Text(StudioL10n::text("Example themes show how a product theme is declared. Their colours are "
                                   "illustrations, not the palettes of those products."))
             .font(ui::Font::footnote)
             .foregroundStyle(ui::ShapeStyle::secondary)});
}

ui::View library(const std::shared_ptr<StudioModel>& model, const Bindings& bindings) {
    const ThemeStore& themes = model->themes();
    const auto& notice = themes.recoveryNotice();
    const auto& custom = themes.customThemes();
    // The notice is dereferenced inside its builder function, not as a plain argument: an argument
    // would be evaluated even when the optional is empty. The builders capture by reference, so
    // they rely on the locals above still being alive when they run.
    ui::View column = ui::LazyVStack(
        ui::HorizontalAlignment::leading, 26,
        {ui::when(notice.has_value(), [&] { return ThemeLibraryParts::recoveryNotice(model, *notice); }),
         ThemeLibraryParts::section(StudioL10n::text("Built-in"), PelyxTheme::builtIn(), model, bindings),
         ui::when(!custom.empty(),
                  [&] { return ThemeLibraryParts::section(StudioL10n::text("My themes"), custom, model, bindings); }),
         examplesBlock(model, bindings)});
    // The padding is on the column, inside the scroll view, so the margins scroll with the cards
    // while the scroll view itself keeps the full width. The background is outside it and stays in
    // place.
    return ui::ScrollView({.showsIndicators = true}, column.padding(ui::EdgeInsets{8, 20, 32, 20}))
        .background(ui::Color::windowBackground);
}

// In a narrow window the sheet takes the window's width: a minimum wider than the window would
// push the form, and its Save button, out of sight. For the same reason it sets no height: the
// form asks for more than any window holds, so the sheet takes the window's height, and a
// minimum taller than a short window would cut the bar and the Close button at its edges.
ui::View editorSheet(const std::shared_ptr<StudioModel>& model, const ui::Binding<std::optional<PelyxTheme>>& editing,
                     const PelyxTheme& theme, bool isNarrow) {
    // The editor closes itself by emptying the same optional that presents the sheet, so there is
    // no separate "is shown" flag to keep in step with it.
    ui::View editor = ui::NavigationStack(
        ThemeEditorView{.model = model, .theme = theme, .onClose = [editing] { editing.set(std::nullopt); }});
    if (isNarrow) return editor;
    return editor.frame({.minWidth = ThemesView::editorMinimumWidth, .idealWidth = ThemesView::editorIdealWidth});
}

}  // namespace

// Two columns need 158 + 14 + 158 = 330 points. At 700 points four fit, since 4 * 158 + 3 * 14 =
// 674, while a fifth would need 846.
std::vector<ui::GridItem> ThemesView::columns() { return {ui::GridItem::adaptive(158, 280, gridSpacing)}; }

ui::View ThemesView::body(ui::Context& cx) const {
    auto editing = cx.state<std::optional<PelyxTheme>>("editing", std::nullopt);
    auto importing = cx.state<bool>("importing", false);
    auto message = cx.state<std::optional<std::string>>("message", std::nullopt);
    const ui::Binding<std::optional<PelyxTheme>> editingBinding = editing.binding();
    // The import below and the library's parts write to the same message, so one alert reports the
    // results of both.
    const Bindings bindings{.editing = editingBinding, .message = message.binding()};
    // The alert wants a flag, but the state is an optional text, so the flag is derived: true
    // while there is a text. Setting it to false drops the text; setting it to true does nothing,
    // because without a text there would be nothing to show.
    ui::Binding<bool> showsMessage([message] { return message.get().has_value(); },
                                   [message](const bool& shown) {
                                       if (!shown) message.set(std::nullopt);
                                   });
    // Handles the file dialog's result. Only the first path is imported, and the list must hold at
    // least one, as front() needs it. The closure holds its own share of the model, so it can run
    // after this body has returned.
    auto importFiles = [model = model, message](const std::vector<std::string>& paths) {
        auto imported = ThemeImport::importFile(model->themes(), paths.front());
        // A failed import shows its reason and leaves the preview theme as it was.
        if (!imported) {
            message.set(imported.error());
            return;
        }
        // The theme is chosen by the id the import returned, so this has to follow the check that
        // the import succeeded.
        ThemeActions::usePreviewTheme(*model, imported.value().id);
        message.set(StudioL10n::text("Theme imported."));
    };
    // Copied out of the state while the body is built, so the alert's text closure carries a plain
    // string. The fallback covers the usual case of no message, when the alert is closed.
    const std::string shownMessage = message.get().value_or("");
    const bool isNarrow = cx.environment().get<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::compact;
    return library(model, bindings)
        .navigationTitle(ui::Text(StudioL10n::text("Themes")))
        .toolbar(ThemeLibraryParts::toolbarButtons(model, importing.binding(), bindings))
        .accessibilityIdentifier("themes")
        .fileImporter(importing.binding(), std::vector<std::string>{ThemeFile::fileExtension}, importFiles)
        .alert(
            ui::Text(StudioL10n::text("Themes")), showsMessage,
            [message] { return ui::Button(StudioL10n::text("OK"), [message] { message.set(std::nullopt); }); },
            [shownMessage] { return ui::Text(shownMessage); })
        .sheet(editingBinding, std::function<void()>(),
               std::function<ui::View(const PelyxTheme&)>(
                   [model = model, editingBinding, isNarrow](const PelyxTheme& theme) {
                       // The narrow flag is captured by value, so the sheet's width rule is the
                       // one found when this body was last built.
                       return editorSheet(model, editingBinding, theme, isNarrow);
                   }));
}
