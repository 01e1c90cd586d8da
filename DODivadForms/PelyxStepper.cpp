/*
 * Wraps the platform stepper around a title and formatted value and moves a bound number one step
 * at a time. All stepping is done on doubles: the whole-number constructor converts its binding,
 * bounds, step and format and hands them to the other one. Buttons and assistive adjustments go
 * through one step function, which reads the binding, asks PelyxStepperMath for the new value and
 * writes it back.
 */
#include "DODivadForms/PelyxStepper.h"

#include <cmath>

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadForms/PelyxStepperMath.h"
#include "DODivadForms/internal/ValueHeader.h"
#include "DODivadThemes/PelyxContentTransition.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Controls/Stepper.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/EnvironmentKeys.h"

PelyxStepper::PelyxStepper(ui::Text title, ui::Binding<double> value, ui::ClosedRange bounds, double step,
                           std::function<std::string(double)> format)
    : title_(std::move(title)), value_(std::move(value)), bounds_(bounds), step_(step), format_(std::move(format)) {}

PelyxStepper::PelyxStepper(ui::Text title, ui::Binding<std::int64_t> value, std::int64_t lower, std::int64_t upper,
                           std::int64_t step, std::function<std::string(std::int64_t)> format)
    : PelyxStepper(
          std::move(title),
          value.transformed<double>([](const std::int64_t& whole) { return static_cast<double>(whole); },
                                    [](const double& number) { return static_cast<std::int64_t>(std::round(number)); }),
          {static_cast<double>(lower), static_cast<double>(upper)},
          static_cast<double>(std::max<std::int64_t>(1, step)), [format = std::move(format)](double number) {
              // Rounds first because the cast alone cuts off the fraction, turning
              // 2.9999999999999996 into 2.
              const auto whole = static_cast<std::int64_t>(std::round(number));
              return format ? format(whole) : fnd::NumberFormat::number().format(whole);
          }) {}

ui::View PelyxStepper::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const double value = value_.get();
    // The caller's format may be empty, so the default is chosen before the first call.
    const std::function<std::string(double)> format =
        format_ ? format_ : [](double number) { return fnd::NumberFormat::number().format(number); };
    const std::string formatted = format(value);
    // Captures copies, not this, so the handlers don't depend on the component after body returns.
    // It reads the binding at each press rather than reusing value, so a press counts from the
    // current number and not from the one last drawn.
    const auto step = [binding = value_, bounds = bounds_, size = step_](PelyxStepperMath::Direction direction) {
        binding.set(PelyxStepperMath::stepped(binding.get(), direction, size, bounds));
    };
    // A handler stays empty when its direction is closed, which is how the stepper learns that a
    // button is unavailable: a value of 12 in 1 to 12 gets only decrement.
    std::function<void()> increment;
    std::function<void()> decrement;
    if (PelyxStepperMath::canIncrement(value, bounds_))
        increment = [step] { step(PelyxStepperMath::Direction::increment); };
    if (PelyxStepperMath::canDecrement(value, bounds_))
        decrement = [step] { step(PelyxStepperMath::Direction::decrement); };

    const auto count = PelyxContentTransition::animation(theme, PelyxAccessibility::resolve(cx).reduceMotion);
    return ui::Stepper(forms_internal::valueHeader(title_, forms_internal::HeaderValue{value, format}, theme, count),
                       increment, decrement)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(title_.plainText())
        .accessibilityValue(formatted)
        // A disabled stepper refuses assistive adjustments as its buttons refuse clicks.
        .accessibilityAdjustableAction([step, isEnabled = cx.environment().get<ui::IsEnabledKey>()](
                                           ui::AccessibilityAdjustmentDirection direction) {
            // This action is attached at the bounds too, where stepped keeps the value in place.
            if (!isEnabled) return;
            step(direction == ui::AccessibilityAdjustmentDirection::increment ? PelyxStepperMath::Direction::increment
                                                                              : PelyxStepperMath::Direction::decrement);
        });
}
