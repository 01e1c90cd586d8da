/*
 * Draws a still picture of form controls: three columns, each on its own surface, over the theme's
 * background. formsSheet() puts the Sheet component in a frame of sheetSize; its body resolves the
 * theme, then takes one column each from textFields(), textEntry() and selection(). Those hand
 * their controls to pane() for spacing, width and surface. Values come from fixed(), so the sheet
 * holds no state of its own.
 */
#include "FormsSheet.h"

#include <cstdint>

#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadForms/PelyxOTPField.h"
#include "DODivadForms/PelyxPicker.h"
#include "DODivadForms/PelyxSearchField.h"
#include "DODivadForms/PelyxSecureField.h"
#include "DODivadForms/PelyxSegmentedControl.h"
#include "DODivadForms/PelyxSlider.h"
#include "DODivadForms/PelyxStepper.h"
#include "DODivadForms/PelyxTextArea.h"
#include "DODivadForms/PelyxTextField.h"
#include "DODivadForms/PelyxToggle.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace forms_sheet {

namespace {

// The type is spelled out where a literal would deduce another: without it "ada" would give a
// binding to const char*, and 2 a binding to int.
template <class T>
ui::Binding<T> fixed(T value) {
    return ui::Binding<T>::constant(std::move(value));
}

// A column of controls on the kit's surface, as a settings pane shows them.
ui::View pane(std::vector<ui::View> controls) {
    // Padding comes before the frame, so it counts within the 340 to 360 points: at the widest,
    // 360 - 2 * 20 leaves 320 for the controls.
    return ui::VStack(ui::HorizontalAlignment::leading, 18, std::move(controls))
        .padding(20)
        .frame({.minWidth = 340, .maxWidth = 360, .alignment = ui::Alignment::topLeading})
        .modifier(
            pelyxSurface(PelyxSurfaceStyle::standard(), ui::RoundedRectangle(22, ui::RoundedCornerStyle::continuous)));
}

// The username has three characters against a minimum of four, and its trigger is `always`, so its
// error shows without anyone editing the field.
ui::View textFields() {
    const PelyxFieldValidation required({PelyxFieldRule::required()});
    return pane({
        PelyxTextField(ui::Text("Full name"), fixed<std::string>("Ada Lovelace"),
                       {.systemImage = "person", .successMessage = "Looks good"}),
        PelyxTextField(ui::Text("Email"), fixed<std::string>(""),
                       {.prompt = ui::Text("name@example.com"),
                        .helper = ui::Text("We never share it."),
                        .systemImage = "envelope",
                        .validation = required,
                        .input = PelyxTextInputConfiguration::email()}),
        PelyxTextField(ui::Text("Username"), fixed<std::string>("ada"),
                       {.validation = PelyxFieldValidation({PelyxFieldRule::minLength(4)}),
                        .trigger = PelyxValidationTrigger::always}),
        PelyxSecureField(ui::Text("Password"), fixed<std::string>("hunter22"),
                         {.systemImage = "lock", .allowsReveal = true, .validation = required}),
    });
}

// The notes use 38 of the 120 characters allowed, and the second code field fills two of its four
// boxes, so both appear part way.
ui::View textEntry() {
    return pane({
        PelyxTextArea(ui::Text("Notes"), fixed<std::string>("Arriving late on Friday, around 11 pm."),
                      {.helper = ui::Text("Shown to your host."), .limit = 120}),
        PelyxTextArea(ui::Text("Feedback"), fixed<std::string>(""),
                      {.placeholder = "Tell us what you think", .minHeight = 64}),
        PelyxOTPField(fixed<std::string>("1234")),
        PelyxOTPField(fixed<std::string>("98"), {.length = 4, .hasError = true}),
        PelyxSearchField(fixed<std::string>("matcha"), {.showsCancel = true}),
        PelyxSearchField(fixed<std::string>("")),
    });
}

// Each chosen string is spelled exactly as one of its options, and the numbers lie in range: 40 is
// on a step of 10 from 0.
ui::View selection() {
    return pane({
        PelyxPicker<std::string>(ui::Text("Room"), fixed<std::string>("Double"), {"Single", "Double", "Suite"}),
        PelyxPicker<std::string>(ui::Text("Breakfast"), fixed<std::string>("Continental"),
                                 {"None", "Continental", "Full"}, PelyxPickerPresentation::inline_),
        PelyxSegmentedControl<std::string>(ui::Text("View"), fixed<std::string>("Week"), {"Day", "Week", "Month"}),
        PelyxSlider(ui::Text("Volume"), fixed(40.0), {0, 100},
                    {.step = 10, .showsBoundLabels = true, .showsTicks = true}),
        PelyxStepper(ui::Text("Guests"), fixed<std::int64_t>(2), 1, 12),
        PelyxToggle(ui::Text("Notifications"), fixed(true),
                    {.description = ui::Text("Sounds and banners"),
                     .systemImage = "bell",
                     .appearance = PelyxToggleAppearance::switch_}),
        PelyxToggle(ui::Text("Remember me"), fixed(false), {.appearance = PelyxToggleAppearance::checkbox}),
    });
}

struct Sheet : ui::Component<Sheet> {
    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // Two paddings of 28 and two gaps of 24 take 104 of the sheet's 1180 points; the 1076 left
        // give three equal panes about 358 each, within the limits of pane().
        return ui::HStack(ui::VerticalAlignment::top, 24, {textFields(), textEntry(), selection()})
            .padding(28)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading})
            .background(theme.color(PelyxColorToken::background));
    }
};

}  // namespace

ui::View formsSheet() { return ui::View(Sheet{}).frame(sheetSize.width, sheetSize.height); }

}  // namespace forms_sheet
