/*
 * Assembles the theme editor from its parts. The body creates the undo history and the view state,
 * bundles their handles in one context, and passes that context to each section and to the
 * toolbar, so an edit made in one of them shows in the others. The export dialog and the alert are
 * attached here because the toolbar only sets the state that opens them. The two static helpers
 * give the sections shared role titles and sample conditions.
 */
#include "PelyxStudioKit/Views/ThemeEditor/ThemeEditorView.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/ThemeEditor/internal/ThemeEditorSections.h"
#include "PelyxStudioKit/Views/Themes/ThemeExport.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Presentations/Alert.h"
#include "Platform/UI/Presentations/FileDialogs.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

// The sections and the contrast messages both take their role names from here, so a role reads the
// same in its row and in a finding about it.
std::string ThemeEditorView::roleTitle(PelyxColorToken role) {
    switch (role) {
        case PelyxColorToken::primary: return StudioL10n::text("Primary");
        case PelyxColorToken::secondary: return StudioL10n::text("Secondary");
        case PelyxColorToken::accent: return StudioL10n::text("Accent");
        case PelyxColorToken::destructive: return StudioL10n::text("Destructive");
        case PelyxColorToken::success: return StudioL10n::text("Success");
        case PelyxColorToken::warning: return StudioL10n::text("Warning");
        case PelyxColorToken::background: return StudioL10n::text("Background");
        case PelyxColorToken::surface: return StudioL10n::text("Surface");
        case PelyxColorToken::textPrimary: return StudioL10n::text("Primary text");
        case PelyxColorToken::textSecondary: return StudioL10n::text("Secondary text");
        case PelyxColorToken::separator: return StudioL10n::text("Separator");
        case PelyxColorToken::focusRing: return StudioL10n::text("Focus ring");
    }
    // Only for a value outside the enumeration; a role added without a case would show an empty
    // title.
    return {};
}

// The preview arrives by value, so the changes stay in the sample and the window's own preview
// keeps its theme, appearance and density.
PreviewConfiguration ThemeEditorView::sampleConfiguration(PreviewConfiguration preview, const PelyxTheme& edited,
                                                          bool editsDark) {
    preview.themeID = edited.id;
    preview.appearance = editsDark ? PelyxAppearance::dark : PelyxAppearance::light;
    preview.density = std::nullopt;
    return preview;
}

// The history starts from the theme as opened and is kept as state, so evaluating the body again
// does not discard the edits.
ui::View ThemeEditorView::body(ui::Context& cx) const {
    const ThemeEditorContext editor{
        .model = model,
        .history = cx.lazyState<ThemeEditHistory>("history", [&] { return ThemeEditHistory(theme); }),
        .editsDark = cx.state<bool>("editsDark", false),
        .compares = cx.state<bool>("compares", false),
        .exportsJSON = cx.state<bool>("exportsJSON", false),
        .showsSwift = cx.state<bool>("showsSwift", false),
        .message = cx.state<std::optional<std::string>>("message", std::nullopt),
        .environment = cx.environment(),
        .onClose = onClose,
    };
    // Opening in a dark window starts on the dark palette, in a light one on the light palette.
    // This is applied on appearance only, so a later choice in the palette picker is not
    // overwritten by each evaluation.
    const bool isDark = cx.environment().get<ui::ColorSchemeKey>() == ui::ColorScheme::dark;
    const auto editsDark = editor.editsDark;
    ui::View form =
        ui::Form(ui::Group({
                     ThemeEditorSections::compare(editor),
                     ThemeEditorSections::identity(editor),
                     ThemeEditorSections::colours(editor),
                     ThemeEditorSections::contrast(editor),
                     ThemeEditorSections::typography(editor),
                     ThemeEditorSections::spacingAndShape(editor),
                     ThemeEditorSections::motion(editor),
                     ThemeEditorSections::liquidGlass(editor),
                     ui::when(editor.showsSwift.get(), [&] { return ThemeEditorSections::swiftCode(editor); }),
                 }))
            .formStyle(ui::FormStyle::grouped)
            .navigationTitle(ui::Text(editor.current().name))
            .toolbar(ThemeEditorToolbar::items(editor))
            .onAppear([editsDark, isDark] { editsDark.set(isDark); });
    // A failed export or save is said, so the user does not take the file or the library for
    // written; a finished export and a cancelled dialog need no word.
    const auto message = editor.message;
    // The dialog is attached only when the theme can be turned into a file, which is made from the
    // theme as edited now, saved or not.
    if (const auto file = exportedThemeFile(editor.current()))
        form = form.fileExporter(editor.exportsJSON.binding(), *file,
                                 [message](const fnd::Result<std::string, fnd::FileError>& saved) {
                                     if (!saved.ok())
                                         message.set(StudioL10n::text("The theme file could not be saved."));
                                 });
    // The alert has no flag of its own: it is open exactly while a message is set, so dismissing
    // it must clear the message or it would show again.
    ui::Binding<bool> showsMessage([message] { return message.get().has_value(); },
                                   [message](const bool& shown) {
                                       if (!shown) message.set(std::nullopt);
                                   });
    // The text falls back to an empty string because this chain is also evaluated while no message
    // is set.
    return form.alert(
        ui::Text(editor.current().name), showsMessage,
        [message] { return ui::Button(StudioL10n::text("OK"), [message] { message.set(std::nullopt); }); },
        [text = message.get().value_or("")] { return ui::Text(text); });
}
