/*
 * Shows four steppers: whole guests, a dose in milligrams, a zoom factor and a disabled seat
 * count. Each changes its own state within the bounds given in body, and two use a formatter for
 * their text.
 */
#include "DODivadExamples/PelyxStepperExample.h"

#include <string>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleColumn.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxStepper.h"
#include "Platform/Foundation/MeasurementFormat.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxStepperExample>);

namespace {

using example_texts::key;

// Always in milligrams with two decimals: 0.5 reads "0.50 mg".
std::string milligrams(double dose) {
    // Quarter steps need both decimals: 0.25 and 0.75 would lose a digit with one.
    return fnd::MeasurementFormat()
        .width(fnd::MeasurementFormat::UnitWidth::abbreviated)
        .numberFormat(fnd::NumberFormat::number().fractionLength(2))
        .format({dose, fnd::Unit::milligrams});
}

// The factor 1.0 reads as 100 percent and 1.25 as 125.
std::string wholeFactor(double factor) { return fnd::NumberFormat::percent().fractionLength(0).format(factor); }

}  // namespace

PelyxStepperExample::PelyxStepperExample() : guests_(2), dose_(0.5), zoom_(1.0), fixed_(3) {}

ui::View PelyxStepperExample::body(ui::Context& cx) const {
    const auto guests = cx.state("guests", guests_);
    const auto dose = cx.state("dose", dose_);
    const auto zoom = cx.state("zoom", zoom_);
    const auto fixed = cx.state("fixed", fixed_);

    // The zoom's upper bound is off its grid as well: counting from 0.5, the points are 1.25, 2.0,
    // 2.75 and 3.5, and the next, 4.25, would pass 4.0.
    return exampleColumn(
        20, {
                PelyxStepper(key("Guests"), guests.binding(), 1, 12),
                PelyxStepper(key("Dose"), dose.binding(), {0, 2.5}, 0.25, milligrams),
                // 1.0 lies between the grid points 0.5 and 1.25.
                PelyxStepper(key("Zoom"), zoom.binding(), {0.5, 4.0}, 0.75, wholeFactor),
                ui::View(PelyxStepper(key("Seats (fixed by your plan)"), fixed.binding(), 1, 5)).disabled(true),
            });
}
