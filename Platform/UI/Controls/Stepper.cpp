/*
 * Builds the stepper in two forms that share one body: a pair of closures, or a double binding
 * with a range. The value form first turns its binding into increment and decrement closures,
 * leaving out the one that cannot move the value. From there an empty closure is the single sign
 * of a half that does nothing: it dims the arrow, leaves it without gestures and makes the
 * matching key or adjustment do nothing. Clicks, keys and accessibility adjustments all run the
 * same two wrapped closures, so each reports the start and end of editing in the same way.
 */
#include "Platform/UI/Controls/Stepper.h"

#include <cmath>
#include <optional>

#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/internal/ValueText.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/Indicators.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace {

// One half of the arrows: its chevron, darkened while pressed, running its action on a
// click released inside. The halves are not focus stops of their own: the stepper is one.
struct StepperHalf : Component<StepperHalf> {
    const char* symbol = "chevron.up";
    // Empty means that this half is disabled.
    std::function<void()> action;

    View body(Context& cx) const {
        const controls::ControlPalette& palette = controls::controlPalette(cx.environment());
        auto isPressed = cx.state<bool>("pressed", false);
        View half = Image::system(symbol)
                        .font(Font::system(7, FontWeight::bold))
                        .foregroundStyle(palette.label)
                        .opacity(action ? 1 : controls::disabledOpacity)
                        .frame({.maxWidth = infinity, .maxHeight = infinity})
                        .background(isPressed.get() ? palette.bezelPressed : Color::clear)
                        .contentShape(Rectangle());
        // Without an action no gesture is attached, so the half can neither look pressed nor run
        // anything.
        if (!action) return half;
        // The long press is there for its pressing callback, which drives the darkened background;
        // its own action is empty. The step itself comes from the tap.
        return half
            .onLongPressGesture(
                3600, [] {}, [isPressed](bool pressing) { isPressed.set(pressing); })
            .onTapGesture(action);
    }
};

// Runs `action` between the editing callbacks; empty when there is no action.
std::function<void()> editing(std::function<void()> action, std::function<void(bool)> onEditingChanged) {
    // Passing emptiness on matters: wrapping a missing action in a closure would make the half
    // look enabled and send editing callbacks for a step that never happens.
    if (!action) return {};
    // The closure owns both functions, so it can run long after the body that made it has
    // returned.
    return [action = std::move(action), onEditingChanged = std::move(onEditingChanged)] {
        if (onEditingChanged) onEditingChanged(true);
        action();
        if (onEditingChanged) onEditingChanged(false);
    };
}

View arrowHalf(const char* symbol, const std::function<void()>& action) {
    return StepperHalf{.symbol = symbol, .action = action};
}

// The shared body of both forms. `spokenValue` and `range` are set by the value form only, and
// `range` describes the numbers without taking part in the stepping.
struct StepperBody : Component<StepperBody> {
    View label;
    std::function<void()> onIncrement;
    std::function<void()> onDecrement;
    std::function<void(bool)> onEditingChanged;
    std::optional<std::string> spokenValue;
    // The value form's numbers, which assistive technologies step through.
    std::optional<AccessibilityValueRange> range;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const auto& platform = environment.platform();
        const controls::ControlMetrics metrics = controls::controlMetrics(environment);
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        // A disabled stepper takes no clicks, keys or adjustments.
        auto increment = platform.isEnabled ? editing(onIncrement, onEditingChanged) : nullptr;
        // The nullptr becomes an empty std::function, so a disabled stepper looks to the code
        // below like one with no closures.
        auto decrement = platform.isEnabled ? editing(onDecrement, onEditingChanged) : nullptr;
        // One shape serves the clip, the bezel fill and the border, which keeps their corners
        // aligned.
        const RoundedRectangle shape(metrics.cornerRadius * 0.8, RoundedCornerStyle::continuous);
        // The border is drawn over the halves, so it must let clicks through to them. The arrows
        // are hidden from accessibility because the whole row is the one adjustable element.
        View arrows =
            VStack(0, {arrowHalf("chevron.up", increment), Rectangle().fill(palette.separator).frame(std::nullopt, 1),
                       arrowHalf("chevron.down", decrement)})
                .frame(metrics.indicatorSide, metrics.height - 2)
                .clipShape(shape)
                .background(shape.fill(palette.bezel).shadow(palette.bezelShadow, 0.5, 0, 0.5))
                .overlay(shape.strokeBorder(palette.bezelStroke, 1).allowsHitTesting(false))
                .accessibilityHidden(true);
        View labelView = label;
        if (!platform.font) labelView = labelView.font(controls::controlFont(platform.controlSize));
        // Only the label is dimmed here. Each arrow dims itself from its missing action, which
        // lets a single half fade at the end of the range, and dimming the row as well would fade
        // the arrows twice.
        labelView = labelView.opacity(platform.isEnabled ? 1 : controls::disabledOpacity);
        // Grouped forms put the arrows at the trailing edge, level with the other rows' controls.
        const bool isInForm = environment.get<controls::ControlPlacementKey>() == controls::ControlPlacement::form;
        // With the label hidden or empty, the arrows stand alone and the label stays behind them
        // for speech only. Otherwise the spacer is added in forms alone; elsewhere the arrows
        // follow the label directly.
        View row = environment.get<controls::LabelsHiddenKey>() || label.isEmpty()
                       ? arrows.background(controls::spokenOnly(labelView))
                       : HStack(VerticalAlignment::center, metrics.spacing,
                                {labelView, isInForm ? View(Spacer()) : View(), arrows});
        std::optional<controls::AccessibilityNumber> number;
        // The closures form has no number to report, so it leaves this empty and relies on the
        // adjustable action.
        if (range) number = controls::AccessibilityNumber{.range = *range};
        View element =
            controls::accessibilityControl(row.focusable(), AccessibilityRole::other,
                                           AccessibilityChildBehavior::combine, std::move(number))
                .accessibilityAdjustableAction([increment, decrement](AccessibilityAdjustmentDirection direction) {
                    const auto& action =
                        direction == AccessibilityAdjustmentDirection::increment ? increment : decrement;
                    // The closure is empty at the end of the range or when disabled, and calling
                    // an empty std::function would throw.
                    if (action) action();
                })
                .onKeyPress([increment, decrement](const KeyPress& press) {
                    const bool isUp = press.key == KeyEquivalent::upArrow;
                    // Other keys are reported as ignored. Up and down count as handled even when
                    // their half is disabled, so pressing up at the maximum does nothing here and
                    // is not passed on as unhandled.
                    if (!isUp && press.key != KeyEquivalent::downArrow) return KeyPressResult::ignored;
                    if (const auto& action = isUp ? increment : decrement) action();
                    return KeyPressResult::handled;
                });
        return spokenValue ? element.accessibilityValue(*spokenValue) : element;
    }
};

// `value` moved by `delta` and kept in the range, without floating-point residue.
double stepped(double value, double delta, ClosedRange bounds) {
    // Clamping before the addition lets an out-of-range value step from the nearest bound: 50 on
    // 0...40 steps down by 4 to 36. Clamping after it shortens the last step, so 38 goes up to 40.
    // Unlike the slider, this does not snap to a grid: 5 by 4 goes to 9.
    const double moved = bounds.clamp(bounds.clamp(value) + delta);
    // Rounding to nine decimals turns 0.1 + 0.2, which is 0.30000000000000004 in doubles, into
    // 0.3. Values of a million or more are left as they are.
    return std::fabs(moved) < 1e6 ? std::round(moved * 1e9) / 1e9 : moved;
}

// Turns a binding and a range into the closures that the shared body expects.
View valueStepper(View label, Binding<double> value, ClosedRange bounds, double step,
                  std::function<void(bool)> onEditingChanged) {
    // This reading decides which halves are enabled and what is spoken. The closures read the
    // binding again when they run, so a step starts from the value at that moment.
    const double current = value.get();
    std::function<void()> increment, decrement;
    // At or above the upper bound the increment stays empty, which disables its half. A value
    // above the range can still step down, and a step of 0 or less disables both halves.
    if (step > 0 && current < bounds.upper)
        increment = [value, bounds, step] { value.set(stepped(value.get(), step, bounds)); };
    if (step > 0 && current > bounds.lower)
        decrement = [value, bounds, step] { value.set(stepped(value.get(), -step, bounds)); };
    return StepperBody{.label = std::move(label),
                       .onIncrement = std::move(increment),
                       .onDecrement = std::move(decrement),
                       .onEditingChanged = std::move(onEditingChanged),
                       .spokenValue = controls::spokenNumber(current),
                       .range = AccessibilityValueRange{bounds.lower, bounds.upper, bounds.clamp(current), step}};
}

// The value form reads the binding when evaluated, so its halves follow the value.
struct ValueStepper : Component<ValueStepper> {
    View label;
    Binding<double> value;
    ClosedRange bounds;
    double step = 1;
    std::function<void(bool)> onEditingChanged;
    // Each evaluation builds the closures afresh, so a half that was disabled at a bound comes
    // back once the value moves away from it.
    View body(Context&) const { return valueStepper(label, value, bounds, step, onEditingChanged); }
};

}  // namespace

// With neither a spoken value nor a range, the element offers its label and the adjustable action
// without a number.
Stepper::Stepper(View label, std::function<void()> onIncrement, std::function<void()> onDecrement,
                 std::function<void(bool)> onEditingChanged)
    : View(StepperBody{.label = std::move(label),
                       .onIncrement = std::move(onIncrement),
                       .onDecrement = std::move(onDecrement),
                       .onEditingChanged = std::move(onEditingChanged),
                       .spokenValue = std::nullopt,
                       .range = std::nullopt}) {}

Stepper::Stepper(std::string title, std::function<void()> onIncrement, std::function<void()> onDecrement,
                 std::function<void(bool)> onEditingChanged)
    : Stepper(View(Text(std::move(title))), std::move(onIncrement), std::move(onDecrement),
              std::move(onEditingChanged)) {}

// The binding is stored in a component and not read here. Calling `valueStepper` directly would
// fix the enabled halves and the spoken value at construction.
Stepper::Stepper(View label, Binding<double> value, ClosedRange bounds, double step,
                 std::function<void(bool)> onEditingChanged)
    : View(ValueStepper{.label = std::move(label),
                        .value = std::move(value),
                        .bounds = bounds,
                        .step = step,
                        .onEditingChanged = std::move(onEditingChanged)}) {}

Stepper::Stepper(std::string title, Binding<double> value, ClosedRange bounds, double step,
                 std::function<void(bool)> onEditingChanged)
    : Stepper(View(Text(std::move(title))), std::move(value), bounds, step, std::move(onEditingChanged)) {}

// The integer binding is wrapped in a double one, so both value forms share the same stepping
// code. Every int of 32 bits fits a double exactly, and writing back takes the nearest whole
// number where a plain cast would cut off the fraction.
Stepper::Stepper(std::string title, Binding<int> value, int lower, int upper, int step,
                 std::function<void(bool)> onEditingChanged)
    : Stepper(std::move(title),
              value.transformed<double>([](const int& v) { return double(v); },
                                        [](const double& v) { return int(std::lround(v)); }),
              ClosedRange{double(lower), double(upper)}, double(step), std::move(onEditingChanged)) {}

}  // namespace ui
