// The Typography, Spacing and shape, Motion, Liquid Glass and Swift code sections of the theme
// editor. Each control writes through the editor's edit rule: every distinct value a slider
// passes while dragged is one undo step.

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Code/CodeView.h"
#include "PelyxStudioKit/Views/ThemeEditor/ThemeEditorView.h"
#include "PelyxStudioKit/Views/ThemeEditor/internal/ThemeEditorSections.h"
#include "PelyxStudioKit/Views/Themes/ThemeActions.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace {

// Sliders of one width line up under each other at the trailing side of the form.
constexpr double sliderMaximumWidth = 300;  // points
// How far below the middle of a line of body text its baseline sits.
constexpr double bodyBaselineBelowMiddle = 4;  // points

// The sections fill this by position, so the order of the four fields matters: {8, 32, 1, 0} is a
// range of 8 to 32 in steps of 1 with no decimals. All but the last are doubles, so two swapped
// numbers would still compile.
struct SliderSpec {
    double lower;
    double upper;
    double step;
    // Must be fine enough to tell neighbouring steps apart. The duration slider has 15 stops from
    // 0.1 to 0.8 in steps of 0.05, but one digit could write just 8 different numbers there, so it
    // uses 2.
    int fractionDigits;
};

// A slider over the range with the value beside it, in the user's locale with exactly the
// given fraction digits.
ui::View sliderRow(const std::string& title, const ui::Binding<double>& value, const SliderSpec& spec) {
    // The text is a snapshot of the value, taken when the row is built, whereas the slider below
    // keeps the binding itself. The fixed number of digits keeps trailing zeros, so 0.4 with two
    // digits reads 0.40, or 0,40 where the locale uses a comma.
    const std::string shown = fnd::NumberFormat::number()
                                  .locale(fnd::Locale::autoupdatingCurrent())
                                  .fractionLength(spec.fractionDigits)
                                  .format(value.get());
    // The title goes to both the labelled row and the slider, and the slider hides its own copy so
    // that the form does not show it twice. Digits of equal width, a minimum width of 36 points
    // and trailing alignment keep the slider from shifting while the number changes, as from 9 to
    // 10.
    return ui::LabeledContent(title, ui::HStack(ui::VerticalAlignment::center,
                                                {ui::Slider(title, value, {spec.lower, spec.upper}, spec.step)
                                                     .labelsHidden()
                                                     .frame({.minWidth = 120, .maxWidth = sliderMaximumWidth})
                                                     // The row's title lines up with the value beside the slider
                                                     // (a slider has no text, so its baseline would be its bottom).
                                                     .alignmentGuide(ui::VerticalAlignment::firstTextBaseline,
                                                                     [](const ui::ViewDimensions& d) {
                                                                         // The guide is measured from the slider's top edge,
                                                                         // so adding moves it down: a slider 20 points high
                                                                         // gets its baseline at 20 / 2 + 4 = 14.
                                                                         return d.height / 2 + bodyBaselineBelowMiddle;
                                                                     }),
                                                 ui::Text(shown)
                                                     .font(ui::Font::body.monospacedDigit())
                                                     .foregroundStyle(ui::ShapeStyle::secondary)
                                                     .frame({.minWidth = 36, .alignment = ui::Alignment::trailing})}));
}

ui::View footnote(const std::string& text) {
    return ui::Text(text).font(ui::Font::footnote).foregroundStyle(ui::ShapeStyle::secondary);
}

// Shared by the heading and body pickers, so both offer the same choices in the same order. The
// text key says "Regular weight" because the density and glass pickers have a "Regular" of their
// own, and a language may need a different word for each.
std::vector<ui::PickerOption<PelyxFontWeight>> weights() {
    return {{PelyxFontWeight::regular, StudioL10n::text("Regular weight")},
            {PelyxFontWeight::medium, StudioL10n::text("Medium")},
            {PelyxFontWeight::semibold, StudioL10n::text("Semibold")},
            {PelyxFontWeight::bold, StudioL10n::text("Bold")}};
}

}  // namespace

// The pickers bind through two member pointers, first the group in the theme and then the field in
// that group, so a choice changes one field and goes through the editor's edit rule rather than
// writing to the theme directly.
ui::View ThemeEditorSections::typography(const ThemeEditorContext& editor) {
    const std::vector<ui::PickerOption<PelyxFontDesign>> designs{
        {PelyxFontDesign::default_, StudioL10n::text("Default")},
        {PelyxFontDesign::rounded, StudioL10n::text("Rounded")},
        {PelyxFontDesign::serif, StudioL10n::text("Serif")},
        {PelyxFontDesign::monospaced, StudioL10n::text("Monospaced")}};
    return ui::Section(
        ui::Text(StudioL10n::text("Typography")),
        ui::Group({
            ui::Picker(StudioL10n::text("Typeface design"),
                       editor.binding(&PelyxTheme::typography, &PelyxTypography::design), designs),
            ui::Picker(StudioL10n::text("Heading weight"),
                       editor.binding(&PelyxTheme::typography, &PelyxTypography::headingWeight), weights()),
            ui::Picker(StudioL10n::text("Body weight"),
                       editor.binding(&PelyxTheme::typography, &PelyxTypography::bodyWeight), weights()),
            footnote(StudioL10n::text("Text sizes follow Dynamic Type and are not part of a theme.")),
        }));
}

// Density sits directly on the theme and so needs one member pointer, while the sliders reach into
// the spacing and radii groups. The three radii are independent of one another: moving one slider
// does not move or limit the others, so a small radius of 24 can stand beside a large radius of 0.
ui::View ThemeEditorSections::spacingAndShape(const ThemeEditorContext& editor) {
    const std::vector<ui::PickerOption<PelyxDensity>> densities{
        {PelyxDensity::compact, StudioL10n::text("Compact")},
        {PelyxDensity::regular, StudioL10n::text("Regular density")},
        {PelyxDensity::comfortable, StudioL10n::text("Comfortable")}};
    // Base spacing starts at 8, so the slider cannot take it down to nothing, while the radii
    // start at 0, which gives square corners. Whole-number steps go with zero fraction digits; a
    // finer step would need more digits to show.
    return ui::Section(
        ui::Text(StudioL10n::text("Spacing and shape")),
        ui::Group({
            ui::Picker(StudioL10n::text("Density"), editor.binding(&PelyxTheme::density), densities),
            sliderRow(StudioL10n::text("Base spacing"), editor.binding(&PelyxTheme::spacing, &PelyxSpacing::md),
                      {8, 32, 1, 0}),
            sliderRow(StudioL10n::text("Small radius"), editor.binding(&PelyxTheme::radii, &PelyxRadii::small),
                      {0, 24, 1, 0}),
            sliderRow(StudioL10n::text("Medium radius"), editor.binding(&PelyxTheme::radii, &PelyxRadii::medium),
                      {0, 32, 1, 0}),
            sliderRow(StudioL10n::text("Large radius"), editor.binding(&PelyxTheme::radii, &PelyxRadii::large),
                      {0, 48, 1, 0}),
            footnote(StudioL10n::text(
                "Radii apply to surfaces PelyxKit draws. System controls keep the shape chosen by the system.")),
        }));
}

// The haptics switch appears under Motion but is a field of the theme itself, not of its motion
// group, hence its binding with a single member pointer. The duration is in seconds and its slider
// stops at 0.1, so it cannot be set to zero here.
ui::View ThemeEditorSections::motion(const ThemeEditorContext& editor) {
    const std::vector<ui::PickerOption<PelyxMotionStyle>> styles{
        {PelyxMotionStyle::smooth, StudioL10n::text("Smooth")},
        {PelyxMotionStyle::snappy, StudioL10n::text("Snappy")},
        {PelyxMotionStyle::bouncy, StudioL10n::text("Bouncy")}};
    return ui::Section(ui::Text(StudioL10n::text("Motion")),
                       ui::Group({
                           ui::Picker(StudioL10n::text("Animation style"),
                                      editor.binding(&PelyxTheme::motion, &PelyxMotion::style), styles),
                           sliderRow(StudioL10n::text("Standard duration (s)"),
                                     editor.binding(&PelyxTheme::motion, &PelyxMotion::standard), {0.1, 0.8, 0.05, 2}),
                           ui::Toggle(StudioL10n::text("Haptic feedback"), editor.binding(&PelyxTheme::hapticsEnabled)),
                       }));
}

ui::View ThemeEditorSections::liquidGlass(const ThemeEditorContext& editor) {
    const std::vector<ui::PickerOption<PelyxVariant>> variants{{PelyxVariant::regular, StudioL10n::text("Regular")},
                                                               {PelyxVariant::clear, StudioL10n::text("Clear")}};
    // The option type is an optional role because it has to match the type of the tint field. No
    // tint is therefore a real choice, stored as an empty optional and listed before the roles,
    // and not a special colour.
    std::vector<ui::PickerOption<std::optional<PelyxColorToken>>> tints{{std::nullopt, StudioL10n::text("None")}};
    // Walking all cases of the enum keeps this menu complete when a role is added; the names come
    // from the editor's own function, so a role is titled here as it is there.
    for (PelyxColorToken role : allCases<PelyxColorToken>) tints.emplace_back(role, ThemeEditorView::roleTitle(role));
    // The note is passed as the section's separate third part, outside the group of controls,
    // whereas the typography and spacing sections place theirs as the last row inside the group.
    return ui::Section(
        ui::Text(StudioL10n::text("Liquid Glass")),
        ui::Group({
            ui::Picker(StudioL10n::text("Glass variant"),
                       editor.binding(&PelyxTheme::glass, &PelyxMaterialTokens::variant), variants),
            ui::Picker(StudioL10n::text("Glass tint"), editor.binding(&PelyxTheme::glass, &PelyxMaterialTokens::tint),
                       tints),
        }),
        footnote(StudioL10n::text(
            "These are the parameters the system exposes. Blur, refraction and the opacity of the glass are "
            "decided by the system and cannot be set by a theme.")));
}

// The code is made from the editor's current theme when the section is built and handed over as
// plain text. There is no binding, so nothing done in the code view can change the theme. The
// section has no heading because the code view carries the title.
ui::View ThemeEditorSections::swiftCode(const ThemeEditorContext& editor) {
    return ui::Section(
        CodeView{.code = ThemeActions::swiftSource(editor.current()), .title = StudioL10n::text("Swift")});
}
