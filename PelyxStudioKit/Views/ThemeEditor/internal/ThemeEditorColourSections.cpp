// The Identity, Colours and Contrast sections of the theme editor.

#include "DODivadThemes/PelyxSystemColors.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/ThemeEditor/ThemeEditorView.h"
#include "PelyxStudioKit/Views/ThemeEditor/internal/ThemeContrastReport.h"
#include "PelyxStudioKit/Views/ThemeEditor/internal/ThemeEditorSections.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Controls/ColorPicker.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ResolvedColor.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// A colour shown or chosen in the editor, as the theme stores it: opaque, whatever its source.
PelyxRGBA opaque(const ui::Color& color, const ui::EnvironmentValues& environment) {
    // Transparency is dropped, not blended: a colour at opacity 0.5 keeps its red, green and blue
    // and is stored with alpha 1.
    const ui::ResolvedColor resolved = color.resolve(environment);
    return PelyxRGBA(resolved.red, resolved.green, resolved.blue, resolved.opacity).withAlpha(1);
}

// An empty optional removes the role's colour, which makes it follow the system. Without a run
// name the change is an undo step of its own.
void setRole(const ThemeEditorContext& editor, PelyxColorToken role, std::optional<PelyxRGBA> color,
             const std::string& run = {}) {
    // The palette is chosen when the write happens, not when the row was built, so the write goes
    // to the palette selected at that moment.
    const bool isDark = editor.editsDark.get();
    editor.edit([&](PelyxTheme& theme) { (isDark ? theme.dark : theme.light).set(role, color); }, run);
}

// The picker writes every value it passes (each hex text typed that reads as a colour, each
// step of a drag); the writes to one role of one palette in a row are one undo step.
ui::Binding<ui::Color> colourBinding(const ThemeEditorContext& editor, PelyxColorToken role) {
    return ui::Binding<ui::Color>(
        [editor, role] {
            // The palette is read afresh on each call and the role may have lost its colour since
            // the row was built, for example by an undo; black then stands in for the missing
            // value.
            const PelyxRGBA stored = editor.editedPalette()[role].value_or(PelyxRGBA::black);
            return ui::Color(stored.red(), stored.green(), stored.blue(), stored.alpha());
        },
        [editor, role](const ui::Color& picked) {
            // The palette is part of the run name, so choosing a role's colour in the light
            // palette and then the same role's in the dark one makes two undo steps, not one.
            const std::string run =
                std::string(editor.editsDark.get() ? "dark." : "light.") + std::string(rawValue(role));
            setRole(editor, role, opaque(picked, editor.environment), run);
        });
}

// On: the role follows its system colour. Off: the role takes its system colour, as it looks
// where the editor is, as a colour of its own.
ui::Binding<bool> followsSystemBinding(const ThemeEditorContext& editor, PelyxColorToken role) {
    // There is no stored flag: following the system is the absence of a colour, so the toggle, the
    // row and an undo cannot disagree.
    return ui::Binding<bool>(
        [editor, role] { return !editor.editedPalette()[role].has_value(); },
        [editor, role](const bool& follows) {
            // No run name is passed, so each press of the toggle can be undone by itself.
            // Switching to the system discards the role's own colour, and switching back stores
            // the system colour, not the former one; only undo brings that back.
            setRole(editor, role,
                    follows ? std::nullopt
                            : std::optional<PelyxRGBA>(opaque(PelyxSystemColors::color(role), editor.environment)));
        });
}

// The row has two forms, chosen by whether the palette stores a colour for the role: a picker with
// the hex text, or the title with the word "System". The toggle ends both, and pressing it changes
// the form at the next evaluation.
ui::View colourRow(const ThemeEditorContext& editor, PelyxColorToken role) {
    const std::string title = ThemeEditorView::roleTitle(role);
    const std::optional<PelyxRGBA> stored = editor.editedPalette()[role];
    const std::string follow = StudioL10n::text("Follow the system");
    // The same words stand in every row, so the accessibility label adds the role, as in "Follow
    // the system: Accent", to tell the toggles apart.
    ui::View followToggle = ui::Toggle(follow, followsSystemBinding(editor, role))
                                .labelsHidden()
                                .toggleStyle(ui::ToggleStyle::button)
                                .controlSize(ui::ControlSize::small)
                                .help(follow)
                                .accessibilityLabel(follow + ": " + title);
    ui::View colour =
        stored ? ui::View(ui::Group({ui::ColorPicker(title, colourBinding(editor, role), /*supportsOpacity=*/false),
                                     ui::Text(stored->hexString())
                                         .font(ui::Font::caption.monospaced())
                                         .foregroundStyle(ui::ShapeStyle::secondary)}))
               : ui::View(ui::Group({ui::Text(title), ui::Spacer(),
                                     ui::Text(StudioL10n::text("System")).foregroundStyle(ui::ShapeStyle::secondary)}));
    // Made from the role's raw value rather than its title, so the identifier does not change with
    // the interface language.
    return ui::HStack(ui::VerticalAlignment::center, {colour, followToggle})
        .accessibilityIdentifier("color-" + std::string(rawValue(role)));
}

// Severity decides both symbol and colour, so an error can be told from a warning without seeing
// red.
ui::View issueRow(const PelyxThemeIssue& issue) {
    const bool isError = issue.severity == PelyxThemeIssue::Severity::error;
    return ui::Label(issue.message, isError ? "xmark.octagon" : "exclamationmark.triangle")
        .foregroundStyle(isError ? ui::ShapeStyle(ui::Color::red) : ui::ShapeStyle::primary);
}

}  // namespace

// The fields write through the context's bindings, so each changed value a control writes is
// recorded as an undo step. These bindings pass no run name, unlike the colour pickers.
ui::View ThemeEditorSections::identity(const ThemeEditorContext& editor) {
    const std::vector<ui::PickerOption<PelyxAppearance>> appearances{
        {PelyxAppearance::system, StudioL10n::text("Follows the system")},
        {PelyxAppearance::light, StudioL10n::text("Always light")},
        {PelyxAppearance::dark, StudioL10n::text("Always dark")}};
    // The identifier is shown as selectable text, not as a field: the sample configuration and the
    // save action both pass it on to name this theme, so the editor offers no way to change it.
    return ui::Section(
        ui::Text(StudioL10n::text("Identity")),
        ui::Group({
            ui::TextField(StudioL10n::text("Name"), editor.binding(&PelyxTheme::name)),
            ui::TextField(StudioL10n::text("Summary"), editor.binding(&PelyxTheme::summary),
                          ui::TextFieldOptions{.axis = ui::Axis::vertical})
                .lineLimit(ui::LineLimit{1, 3, false}),
            ui::LabeledContent(
                StudioL10n::text("Identifier"),
                ui::Text(editor.current().id.rawValue).font(ui::Font::callout.monospaced()).textSelection(true)),
            ui::Picker(StudioL10n::text("Appearance"), editor.binding(&PelyxTheme::appearance), appearances),
        }));
}

ui::View ThemeEditorSections::colours(const ThemeEditorContext& editor) {
    // The option values are those of editsDark itself: false for light, true for dark. Choosing
    // one switches the rows below and also the appearance of the samples in the compare row; it is
    // view state, so undo does not touch it.
    const std::vector<ui::PickerOption<bool>> palettes{{false, StudioL10n::text("Light")},
                                                       {true, StudioL10n::text("Dark")}};
    std::vector<ui::View> rows{ui::Picker(StudioL10n::text("Palette"), editor.editsDark.binding(), palettes)
                                   .pickerStyle(ui::PickerStyle::segmented)};
    // Rows follow the enumeration, so a new role gets a row without a change here, but needs its
    // title in roleTitle.
    for (PelyxColorToken role : allCases<PelyxColorToken>) rows.push_back(colourRow(editor, role));
    return ui::Section(
        ui::Text(StudioL10n::text("Colours")), ui::Group(std::move(rows)),
        ui::Text(StudioL10n::text("A role set to System follows the system colour for that role, including the "
                                  "user's accent colour.")));
}

// Takes the theme as edited, not as saved, and the editor's environment, from which the report
// resolves the system colours for both palettes, whichever one is being edited.
ui::View ThemeEditorSections::contrast(const ThemeEditorContext& editor) {
    // Every finding of the validator, with the contrast of the palettes as they will show,
    // computed afresh so it follows each edit.
    const auto issues = ThemeContrastReport::issues(editor.current(), editor.environment);
    // An empty list gets a row saying so, since a section without rows would not tell that the
    // check was made. Otherwise each issue serves as its own identity, so a finding whose message
    // changes with its ratio counts as a different row.
    ui::View rows =
        issues.empty()
            ? ui::View(ui::Label(
                  StudioL10n::text("No contrast issue found between text and the opaque backgrounds of this theme."),
                  "checkmark.circle"))
            : ui::View(ui::ForEach(
                  issues, [](const PelyxThemeIssue& issue) { return issue; },
                  [](const PelyxThemeIssue& issue) { return issueRow(issue); }));
    // The footer stays in both cases, because a list without findings says nothing about text over
    // glass.
    return ui::Section(
        ui::Text(StudioL10n::text("Contrast")), rows,
        ui::Text(StudioL10n::text("Ratios are measured on opaque colours (WCAG 2). Over Liquid Glass the backdrop "
                                  "changes with the content behind it, so these ratios do not guarantee the contrast "
                                  "of text on glass. Check your screens over real content.")));
}
