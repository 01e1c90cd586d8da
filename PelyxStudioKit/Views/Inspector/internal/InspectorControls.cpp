#include "PelyxStudioKit/Views/Inspector/internal/InspectorControls.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Inspector/InspectorControl.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ClosedRange.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Controls/Stepper.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

ui::View InspectorControls::toggle(const std::string& title, const InspectorField& field,
                                   const ui::Binding<InspectorValues>& values) {
    auto isOn = InspectorControls::field<bool>(
        values, field.id, [](const auto& value) { return value ? value->boolValue().value_or(false) : false; },
        [](bool on) { return InspectorValue::bool_(on); });
    // The label takes the row's free width, so the switch sits at the trailing edge on the card
    // as it does in the column's form, and the whole row flips it.
    return ui::Toggle(ui::HStack({ui::Text(title), ui::Spacer(0)}), isOn).toggleStyle(ui::ToggleStyle::switch_);
}

ui::View InspectorControls::choice(const std::string& title, const InspectorField& field,
                                   const InspectorField::Kind::Choice& kind,
                                   const ui::Binding<InspectorValues>& values) {
    auto selection = InspectorControls::field<std::string>(
        values, field.id, [](const auto& value) { return value ? value->choiceValue().value_or("") : ""; },
        [](const std::string& optionID) { return InspectorValue::choice(optionID); });
    std::vector<ui::PickerOption<std::string>> options;
    for (const InspectorField::Option& option : kind.options)
        options.emplace_back(option.id, StudioL10n::text(option.title));
    return ui::Picker(title, selection, std::move(options));
}

ui::View InspectorControls::number(const std::string& title, const InspectorField& field,
                                   const InspectorField::Kind::Number& kind, const ui::Binding<InspectorValues>& values,
                                   const ui::EnvironmentValues& environment) {
    auto amount = InspectorControls::field<double>(
        values, field.id, [](const auto& value) { return value ? value->numberValue().value_or(0) : 0; },
        [](double number) { return InspectorValue::number(number); });
    const ui::ClosedRange bounds{kind.lower, kind.upper};
    ui::View control = usesSlider(kind)
                           ? ui::View(ui::Slider(title, amount, bounds, kind.step).frame({.minWidth = 100}))
                           : ui::View(ui::Stepper(title, amount, bounds, kind.step));
    const auto format = [&](double number) {
        return fnd::NumberFormat::number()
            .locale(environment.get<ui::LocaleKey>())
            .fractionLength(kind.step < 1 ? 2 : 0)
            .format(number);
    };
    const auto figures = [](const std::string& text) { return ui::Text(text).monospacedDigit(); };
    // The value is as wide as the widest bound, so a value gaining a digit moves neither the
    // slider's track under the pointer dragging it nor the stepper under a pointer clicking it.
    ui::View value = ui::ZStack(
        ui::Alignment::trailing,
        {figures(format(kind.lower)).hidden(), figures(format(kind.upper)).hidden(), figures(format(amount.get()))});
    // The control speaks its title and value; the visible ones are not read a second time. The
    // label and the value are centred on the control (a stepper has no text to line up with).
    // In a column too narrow for the whole row the title gives up length first: a title of
    // several words wraps between them on two lines at most, one word is shortened on its line
    // rather than broken.
    const bool isOneWord = title.find(' ') == std::string::npos;
    return ui::HStack(
               ui::VerticalAlignment::center, 8,
               {ui::Text(title).lineLimit(isOneWord ? 1 : 2).accessibilityHidden(true), ui::Spacer(12),
                control.labelsHidden(), value.foregroundStyle(ui::ShapeStyle::secondary).accessibilityHidden(true)})
        .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

ui::View InspectorControls::size(const std::string& title, const InspectorField& field,
                                 const ui::Binding<InspectorValues>& values) {
    auto selection = InspectorControls::field<PelyxControlSize>(
        values, field.id,
        [](const auto& value) {
            return value ? value->sizeValue().value_or(PelyxControlSize::regular) : PelyxControlSize::regular;
        },
        [](PelyxControlSize size) { return InspectorValue::size(size); });
    return ui::Picker(
        title, selection,
        std::vector<ui::PickerOption<PelyxControlSize>>{{PelyxControlSize::small, StudioL10n::text("Small")},
                                                        {PelyxControlSize::regular, StudioL10n::text("Regular")},
                                                        {PelyxControlSize::large, StudioL10n::text("Large")}});
}
