// The editor's frame: the compare row at the top of the form and the toolbar.

#include "DODivadThemes/PelyxThemeValidator.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Stores/ThemeStoreError.h"
#include "PelyxStudioKit/Views/Code/StudioPasteboard.h"
#include "PelyxStudioKit/Views/Preview/PreviewCanvas.h"
#include "PelyxStudioKit/Views/ThemeEditor/ThemeEditorView.h"
#include "PelyxStudioKit/Views/ThemeEditor/internal/ThemeEditorSections.h"
#include "PelyxStudioKit/Views/Themes/ThemeActions.h"
#include "PelyxStudioKit/Views/Themes/ThemeSampleView.h"
#include "PelyxStudioKit/Views/Themes/ThemeShareMenu.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// Shared by both samples of the compare row, so the edited and the original theme start from the
// same height.
constexpr double sampleMinimumHeight = 200;  // points

// A form row's content reaching the edges of its box.
ui::View edgeToEdge(const ui::View& row) { return row.listRowInsets(ui::EdgeInsets{0, 0, 0, 0}); }

// The conditions come from the edited theme even when the original is drawn; only the theme passed
// in differs. Both samples therefore share one appearance, and what differs between them comes
// from the themes.
ui::View sample(const ThemeEditorContext& editor, const PelyxTheme& theme) {
    return PreviewCanvas{.configuration = ThemeEditorView::sampleConfiguration(
                             editor.model->preview(), editor.current(), editor.editsDark.get()),
                         .theme = theme,
                         .minHeight = sampleMinimumHeight,
                         .prefersStage = false,
                         .content = ThemeSampleView{}};
}

// The order of the modifiers matters: the first padding lies inside the capsule and gives the text
// room, the second lies outside it and holds the badge off the sample's corner.
ui::View beforeBadge() {
    return ui::Text(StudioL10n::text("Before"))
        .font(ui::Font::caption2.weight(ui::FontWeight::medium))
        .padding(6)
        .background(ui::Color::windowBackground.opacity(0.9), ui::Capsule(ui::RoundedCornerStyle::continuous))
        .padding(8);
}

// The actions keep a copy of the history handle, not of the history, so a press works on the steps
// present at that moment. Whether a button is enabled is read when the toolbar is built, which has
// to follow every change of the history.
ui::View undoRedoButtons(const ThemeEditorContext& editor) {
    const auto history = editor.history;
    return ui::Group({
        ui::Button(ui::Label(StudioL10n::text("Undo"), "arrow.uturn.backward"),
                   [history] { history.update([](ThemeEditHistory& h) { h.undo(); }); })
            .disabled(!history->canUndo())
            .keyboardShortcut(ui::KeyEquivalent{'z'}, ui::EventModifiers::command)
            .accessibilityIdentifier("theme-undo"),
        ui::Button(ui::Label(StudioL10n::text("Redo"), "arrow.uturn.forward"),
                   [history] { history.update([](ThemeEditHistory& h) { h.redo(); }); })
            .disabled(!history->canRedo())
            .keyboardShortcut(ui::KeyEquivalent{'z'}, ui::EventModifiers::command | ui::EventModifiers::shift)
            .accessibilityIdentifier("theme-redo"),
    });
}

// Copy as Swift reads the theme when pressed, while the share menu is handed the theme as it was
// when the menu was built. Export only raises a flag; the save dialog itself is attached to the
// form in ThemeEditorView::body.
ui::View moreMenu(const ThemeEditorContext& editor) {
    const auto history = editor.history;
    const auto exportsJSON = editor.exportsJSON;
    const PelyxTheme& current = editor.current();
    return ui::Menu(
        ui::Label(StudioL10n::text("More"), "ellipsis.circle"),
        ui::Group({
            ui::Button(ui::Label(StudioL10n::text("Reset to the version before editing"), "arrow.counterclockwise"),
                       [history] { history.update([](ThemeEditHistory& h) { h.revert(); }); })
                .disabled(!history->hasChanges()),
            ui::Button(ui::Label(StudioL10n::text("Export JSON…"), "square.and.arrow.down"),
                       [exportsJSON] { exportsJSON.set(true); }),
            ThemeShareMenu{.theme = current},
            ui::Button(ui::Label(StudioL10n::text("Copy as Swift"), "swift"),
                       [history] { StudioPasteboard::copy(ThemeActions::swiftSource(history->current())); }),
            ui::Toggle(StudioL10n::text("Show Swift code"), editor.showsSwift.binding()),
        }));
}

}  // namespace

// The edited sample comes first and stays in place when the comparison is switched on; the
// original appears between it and the toggle.
ui::View ThemeEditorSections::compare(const ThemeEditorContext& editor) {
    const bool compares = editor.compares.get();
    return ui::Section(ui::Group({
        edgeToEdge(sample(editor, editor.current())),
        ui::when(compares,
                 [&] {
                     // The badge is laid over the sample before the insets are removed, so that
                     // the row setting applies to the outermost view. The original comes from the
                     // history, so it stays the theme as opened however many edits are made.
                     return edgeToEdge(
                         sample(editor, editor.history->original()).overlay(beforeBadge(), ui::Alignment::topTrailing));
                 }),
        ui::Toggle(StudioL10n::text("Compare with the version before editing"), editor.compares.binding()),
    }));
}

void ThemeEditorToolbar::save(const ThemeEditorContext& editor) {
    // A refused save keeps the editor open with its edits and history, so the user can try
    // again or export the theme, and says why.
    const PelyxTheme theme = editor.current();
    // The store is asked first and everything else depends on its answer. On refusal the message
    // opens the alert and the function returns, leaving the preview theme and the editor as they
    // were.
    if (auto saved = editor.model->themes().saveTheme(theme); !saved) {
        editor.message.set(description(saved.error()));
        return;
    }
    // Done only after the store has accepted the theme, so the preview is not pointed at edits
    // that were refused.
    ThemeActions::usePreviewTheme(*editor.model, theme.id);
    // Last, since closing ends the editor. The close action must be set: calling an empty
    // std::function throws.
    editor.onClose();
}

// Close runs the close action directly and neither saves nor asks. Save keeps its own copy of the
// context, whose handles still lead to the live history, so it stores the theme as it is when
// pressed. Its validity check is repeated at each build of the toolbar, so an edit that brings an
// error disables the button and undoing that edit enables it again. Contrast warnings from the
// report play no part in that check.
ui::View ThemeEditorToolbar::items(const ThemeEditorContext& editor) {
    return ui::Group({
        ui::ToolbarItem(ui::ToolbarItemPlacement::cancellationAction,
                        ui::Button(StudioL10n::text("Close"), editor.onClose)),
        ui::ToolbarItemGroup(ui::ToolbarItemPlacement::primaryAction,
                             ui::Group({undoRedoButtons(editor), moreMenu(editor),
                                        ui::Button(StudioL10n::text("Save"), [editor] { save(editor); })
                                            .disabled(!PelyxThemeValidator::isValid(editor.current()))
                                            .keyboardShortcut(ui::KeyEquivalent{'s'}, ui::EventModifiers::command)
                                            .accessibilityIdentifier("theme-save")})),
    });
}
