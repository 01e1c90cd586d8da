/*
 * Shows four sliders, each bound to its own state, with formatters that turn their values into
 * text. The budget slider also reports when a drag starts and ends; that flag is kept in state and
 * picks the caption beneath it. The last slider is disabled.
 */
#include "DODivadExamples/PelyxSliderExample.h"

#include <string>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleColumn.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxSlider.h"
#include "Platform/Foundation/MeasurementFormat.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxSliderExample>);

namespace {

using example_texts::key;

// Takes a fraction, not a percentage: 0.6 reads as 60 percent, and so does 0.604 after rounding.
std::string wholePercent(double fraction) { return fnd::NumberFormat::percent().fractionLength(0).format(fraction); }

// Always in degrees Celsius, whatever unit the locale prefers: 21 reads "21.0°C".
std::string celsius(double degrees) {
    // One decimal is enough for the slider's half-degree steps, such as 21.5.
    return fnd::MeasurementFormat()
        .width(fnd::MeasurementFormat::UnitWidth::abbreviated)
        .numberFormat(fnd::NumberFormat::number().fractionLength(1))
        .format({degrees, fnd::Unit::celsius});
}

std::string canadianDollars(double amount) {
    // Cents are dropped, which loses nothing here because the budget moves in whole steps of 250.
    return fnd::NumberFormat::currency("CAD").fractionLength(0).format(amount);
}

}  // namespace

// The stepped values start on their grids: 21.0 is ten half degrees above 16, and 1500 is six
// steps of 250.
PelyxSliderExample::PelyxSliderExample()
    : brightness_(0.6), temperature_(21.0), budget_(1500.0), locked_(0.3), isDragging_(false) {}

ui::View PelyxSliderExample::body(ui::Context& cx) const {
    const auto brightness = cx.state("brightness", brightness_);
    const auto temperature = cx.state("temperature", temperature_);
    const auto budget = cx.state("budget", budget_);
    const auto locked = cx.state("locked", locked_);
    const auto isDragging = cx.state("isDragging", isDragging_);

    // The budget runs from 0 to 5000 in 20 steps, giving 21 positions. Only this slider sets
    // isDragging, so moving the others leaves the caption at "Released".
    return exampleColumn(
        24, {
                PelyxSlider(key("Brightness"), brightness.binding(), {0, 1}, {.format = wholePercent}),
                PelyxSlider(key("Temperature"), temperature.binding(), {16, 28},
                            {.step = 0.5, .showsBoundLabels = true, .format = celsius}),
                PelyxSlider(key("Monthly budget"), budget.binding(), {0, 5000},
                            {.step = 250,
                             .showsBoundLabels = true,
                             .showsTicks = true,
                             .onEditingChanged = [isDragging](bool isEditing) { isDragging.set(isEditing); },
                             .format = canadianDollars}),
                example_texts::caption(isDragging.get() ? "Adjusting\u2026" : "Released"),
                ui::View(PelyxSlider(key("Locked by policy"), locked.binding(), {0, 1})).disabled(true),
            });
}
